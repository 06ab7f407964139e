#include "engine/GridPathSearch.h"

#include <algorithm>
#include <cstdlib>

namespace engine {
namespace {

// Octile costs in whole numbers: a diagonal step is 1.41 straight steps.
constexpr uint32_t kStraight = 100;
constexpr uint32_t kDiagonal = 141;

struct Step {
  int dx;
  int dz;
  uint32_t cost;
};
constexpr Step kSteps[8] = {{1, 0, kStraight}, {-1, 0, kStraight}, {0, 1, kStraight},  {0, -1, kStraight},
                            {1, 1, kDiagonal}, {1, -1, kDiagonal}, {-1, 1, kDiagonal}, {-1, -1, kDiagonal}};

uint32_t Octile(int dx, int dz) {
  const uint32_t ax = static_cast<uint32_t>(std::abs(dx)), az = static_cast<uint32_t>(std::abs(dz));
  return kStraight * std::max(ax, az) + (kDiagonal - kStraight) * std::min(ax, az);
}

bool SameDirection(const NavigationGrid::Cell& a, const NavigationGrid::Cell& b, const NavigationGrid::Cell& c) {
  return b.x - a.x == c.x - b.x && b.z - a.z == c.z - b.z;
}

}  // namespace

void GridPathSearch::Prepare(const NavigationGrid& grid) {
  const size_t cells = static_cast<size_t>(grid.storedCellCount());
  if (_cost.size() != cells) {
    _cost.assign(cells, 0);
    _cameFrom.assign(cells, -1);
    _seenStamp.assign(cells, 0);
    _closedStamp.assign(cells, 0);
    _stamp = 0;
  }
  if (++_stamp == 0) {  // wrapped: old stamps could look current
    std::fill(_seenStamp.begin(), _seenStamp.end(), 0);
    std::fill(_closedStamp.begin(), _closedStamp.end(), 0);
    _stamp = 1;
  }
  _open.clear();
}

void GridPathSearch::Push(int index, uint32_t cost, uint32_t toGoal) {
  _open.push_back({(static_cast<uint64_t>(cost + toGoal) << 32) | toGoal, index});
  std::push_heap(_open.begin(), _open.end(), [](const OpenEntry& a, const OpenEntry& b) { return a.key > b.key; });
}

int GridPathSearch::PopBest() {
  std::pop_heap(_open.begin(), _open.end(), [](const OpenEntry& a, const OpenEntry& b) { return a.key > b.key; });
  const int index = _open.back().index;
  _open.pop_back();
  return index;
}

// Jump point search: runs of cells with nothing to decide are crossed in
// one go, so only the cells where a route may turn enter the open list.
// Diagonal steps need both straight neighbours free (no corner cutting), so
// only straight runs have forced turns: where a side cell opens up that the
// cell behind had blocked. The grid has every straight run measured.
int GridPathSearch::JumpStraight(const NavigationGrid& grid, int from, Cell at, int dx, int dz, Cell goal) {
  const int direction = dx > 0 ? 0 : dx < 0 ? 1 : dz > 0 ? 2 : 3;
  const int run = grid.RunLength(direction, grid.IndexOf(at));
  const int reach = run > 0 ? run : -run;
  const int toGoal = dx != 0 ? (goal.x - at.x) * dx : (goal.z - at.z) * dz;
  const bool goalOnLine = dx != 0 ? goal.z == at.z : goal.x == at.x;
  if (goalOnLine && toGoal > 0 && toGoal <= reach) return grid.IndexOf(goal);
  return run > 0 ? from + run * grid.DirectionStep(direction) : -1;
}

int GridPathSearch::JumpDiagonal(const NavigationGrid& grid, int from, Cell at, int dx, int dz, Cell goal) {
  const int stepX = dx, stepZ = dz * grid.stride();
  for (;;) {
    if (!grid.IsWalkableIndex(from + stepX) || !grid.IsWalkableIndex(from + stepZ)) return -1;
    from += stepX + stepZ;
    at = {at.x + dx, at.z + dz};
    if (!grid.IsWalkableIndex(from)) return -1;
    if (at == goal) return from;
    if (JumpStraight(grid, from, at, dx, 0, goal) >= 0 || JumpStraight(grid, from, at, 0, dz, goal) >= 0) return from;
  }
}

void GridPathSearch::Expand(const NavigationGrid& grid, int current, Cell goal) {
  const Cell at = grid.CellOf(current);
  auto visit = [&](int dx, int dz) {
    const int jump = dx != 0 && dz != 0 ? JumpDiagonal(grid, current, at, dx, dz, goal)
                                        : JumpStraight(grid, current, at, dx, dz, goal);
    if (jump < 0 || _closedStamp[jump] == _stamp) return;
    const Cell to = grid.CellOf(jump);
    const uint32_t cost = _cost[current] + Octile(to.x - at.x, to.z - at.z);
    if (_seenStamp[jump] == _stamp && cost >= _cost[jump]) return;
    _seenStamp[jump] = _stamp;
    _cost[jump] = cost;
    _cameFrom[jump] = current;
    Push(jump, cost, Octile(to.x - goal.x, to.z - goal.z));
  };

  const int parent = _cameFrom[current];
  if (parent < 0) {  // the start: every way
    for (const Step& step : kSteps) visit(step.dx, step.dz);
    return;
  }
  const Cell from = grid.CellOf(parent);
  const int dx = (at.x > from.x) - (at.x < from.x);
  const int dz = (at.z > from.z) - (at.z < from.z);
  if (dx != 0 && dz != 0) {
    visit(dx, 0);
    visit(0, dz);
    visit(dx, dz);
    return;
  }
  visit(dx, dz);
  // A side cell the cell behind could not reach diagonally: turn towards it.
  for (int side = -1; side <= 1; side += 2) {
    const Cell open = dx != 0 ? Cell{at.x, at.z + side} : Cell{at.x + side, at.z};
    const Cell shut = dx != 0 ? Cell{at.x - dx, at.z + side} : Cell{at.x + side, at.z - dz};
    if (!grid.IsWalkable(open) || grid.IsWalkable(shut)) continue;
    if (dx != 0) {
      visit(0, side);
      visit(dx, side);
    } else {
      visit(side, 0);
      visit(side, dz);
    }
  }
}

bool GridPathSearch::FindCells(const NavigationGrid& grid, Cell start, Cell goal, std::vector<Cell>& cells) {
  cells.clear();
  _expanded = 0;
  if (!grid.IsWalkable(start) || !grid.IsWalkable(goal)) return false;
  Prepare(grid);
  const int startIndex = grid.IndexOf(start);
  const int goalIndex = grid.IndexOf(goal);
  _seenStamp[startIndex] = _stamp;
  _cost[startIndex] = 0;
  _cameFrom[startIndex] = -1;
  Push(startIndex, 0, Octile(start.x - goal.x, start.z - goal.z));

  while (!_open.empty()) {
    const int current = PopBest();
    if (_closedStamp[current] == _stamp) continue;  // a stale, costlier entry
    _closedStamp[current] = _stamp;
    ++_expanded;
    if (current == goalIndex) break;
    Expand(grid, current, goal);
  }
  if (_closedStamp[goalIndex] != _stamp) return false;
  for (int index = goalIndex; index != -1; index = _cameFrom[index]) cells.push_back(grid.CellOf(index));
  std::reverse(cells.begin(), cells.end());
  return true;
}

void GridPathSearch::Smooth(const NavigationGrid& grid, std::vector<Cell>& cells) {
  if (cells.size() <= 2) return;
  // Straight runs first: only the turns can be corners, and each run is
  // clear by construction, so pulling over turns alone stays valid.
  size_t kept = 1;
  for (size_t i = 1; i + 1 < cells.size(); ++i) {
    if (!SameDirection(cells[i - 1], cells[i], cells[i + 1])) cells[kept++] = cells[i];
  }
  cells[kept++] = cells.back();
  cells.resize(kept);

  kept = 1;
  Cell anchor = cells[0];
  for (size_t i = 1; i + 1 < cells.size(); ++i) {
    if (grid.LineOfSight(anchor, cells[i + 1])) continue;
    cells[kept++] = cells[i];
    anchor = cells[i];
  }
  cells[kept++] = cells.back();
  cells.resize(kept);
}

}  // namespace engine
