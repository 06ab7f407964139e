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
constexpr Step kSteps[8] = {{1, 0, kStraight},  {-1, 0, kStraight}, {0, 1, kStraight},  {0, -1, kStraight},
                            {1, 1, kDiagonal},  {1, -1, kDiagonal}, {-1, 1, kDiagonal}, {-1, -1, kDiagonal}};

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

bool GridPathSearch::FindCells(const NavigationGrid& grid, Cell start, Cell goal, std::vector<Cell>& cells) {
  cells.clear();
  _expanded = 0;
  if (!grid.IsWalkable(start) || !grid.IsWalkable(goal)) return false;
  Prepare(grid);
  const int stride = grid.stride();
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
    const Cell at = grid.CellOf(current);
    for (const Step& step : kSteps) {
      const int next = current + step.dz * stride + step.dx;
      if (!grid.IsWalkableIndex(next) || _closedStamp[next] == _stamp) continue;
      const bool diagonal = step.dx != 0 && step.dz != 0;
      if (diagonal && (!grid.IsWalkableIndex(current + step.dx) || !grid.IsWalkableIndex(current + step.dz * stride)))
        continue;
      const uint32_t cost = _cost[current] + step.cost;
      if (_seenStamp[next] == _stamp && cost >= _cost[next]) continue;
      _seenStamp[next] = _stamp;
      _cost[next] = cost;
      _cameFrom[next] = current;
      Push(next, cost, Octile(at.x + step.dx - goal.x, at.z + step.dz - goal.z));
    }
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
