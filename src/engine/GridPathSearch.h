#pragma once

#include <cstdint>
#include <vector>

#include "engine/NavigationGrid.h"

namespace engine {

// A* on a NavigationGrid: 8 neighbours, no cutting past a blocked corner,
// octile distances in whole numbers, ties broken towards the goal, then
// string pulling. Keeps its buffers between searches, so a search on a grid
// of the same size allocates nothing.
class GridPathSearch {
 public:
  using Cell = NavigationGrid::Cell;

  // The cells of a shortest path from `start` to `goal`, both included;
  // false (and `cells` empty) when the goal cannot be reached. Both cells
  // must be walkable.
  bool FindCells(const NavigationGrid& grid, Cell start, Cell goal, std::vector<Cell>& cells);
  // Replaces the path by its corners: a cell stays only when the straight
  // line from the last kept cell to the one after it is blocked.
  static void Smooth(const NavigationGrid& grid, std::vector<Cell>& cells);

  // Cells taken off the open list by the last search.
  int lastExpandedCount() const { return _expanded; }

 private:
  struct OpenEntry {
    uint64_t key;  // estimated total cost above, distance to the goal below
    int32_t index;
  };
  void Prepare(const NavigationGrid& grid);
  void Push(int index, uint32_t cost, uint32_t toGoal);
  int PopBest();

  std::vector<uint32_t> _cost;
  std::vector<int32_t> _cameFrom;
  // A cell's entries are valid when its stamp is this search's; closed when
  // the closed stamp is.
  std::vector<uint32_t> _seenStamp;
  std::vector<uint32_t> _closedStamp;
  uint32_t _stamp = 0;
  std::vector<OpenEntry> _open;
  int _expanded = 0;
};

}  // namespace engine
