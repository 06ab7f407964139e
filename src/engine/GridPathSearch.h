#pragma once

#include <cstdint>
#include <vector>

#include "engine/NavigationGrid.h"

namespace engine {

// A* on a NavigationGrid with jump points: 8 neighbours, no cutting past a
// blocked corner, octile distances in whole numbers, ties broken towards the
// goal; then string pulling. Keeps its buffers between searches, so a search
// on a grid of the same size allocates nothing.
class GridPathSearch {
 public:
  using Cell = NavigationGrid::Cell;

  // The turning cells of a shortest path from `start` to `goal`, both
  // included, each joined to the next by a clear straight or diagonal run;
  // false (and `cells` empty) when the goal cannot be reached or either
  // cell is blocked.
  bool FindCells(const NavigationGrid& grid, Cell start, Cell goal, std::vector<Cell>& cells);
  // Replaces the path by its corners: a cell stays only when the straight
  // line from the last kept cell to the one after it is blocked.
  static void Smooth(const NavigationGrid& grid, std::vector<Cell>& cells);

  // Jump points taken off the open list by the last search.
  int lastExpandedCount() const { return _expanded; }

 private:
  struct OpenEntry {
    uint64_t key;  // estimated total cost above, distance to the goal below
    int32_t index;
  };
  void Prepare(const NavigationGrid& grid);
  void Expand(const NavigationGrid& grid, int current, Cell goal);
  // The next jump point from cell `at` (stored at `from`) going (dx, dz),
  // or -1 when the way is blocked first.
  static int JumpStraight(const NavigationGrid& grid, int from, Cell at, int dx, int dz, Cell goal);
  static int JumpDiagonal(const NavigationGrid& grid, int from, Cell at, int dx, int dz, Cell goal);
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
