/*
 * Compares GridPathSearch with a plain search of every cell on floors strewn with random boxes.
 * ReferenceCost works out the cheapest cost, CheckedCost adds up the found path while checking
 * that it can be walked, and the two must agree. Costs are compared and not the cells themselves,
 * because several different paths can be equally short. Costs are whole numbers, so they can be
 * compared exactly.
 */
#include "engine/GridPathSearch.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <limits>
#include <queue>
#include <vector>

#include "engine/Engine.h"
#include "engine/ManualClock.h"

namespace {

using Cell = engine::NavigationGrid::Cell;
constexpr uint32_t kUnreachable = std::numeric_limits<uint32_t>::max();

// A straight step costs 100 and a diagonal one 141. Moving 3 by 5 takes three diagonal and two
// straight steps: 100 * 5 + 41 * 3 = 623, the same as 3 * 141 + 2 * 100.
uint32_t Octile(int dx, int dz) {
  const uint32_t ax = std::abs(dx), az = std::abs(dz);
  return 100 * std::max(ax, az) + 41 * std::min(ax, az);
}

// Plain Dijkstra over every cell with the same moves and costs: the answer
// the jumping search must match.
uint32_t ReferenceCost(const engine::NavigationGrid& grid, Cell start, Cell goal) {
  std::vector<uint32_t> cost(grid.width() * grid.depth(), kUnreachable);
  auto at = [&](Cell c) -> uint32_t& { return cost[c.z * grid.width() + c.x]; };
  using Entry = std::pair<uint32_t, int>;
  // std::greater turns the queue round so that the cheapest entry comes out first.
  std::priority_queue<Entry, std::vector<Entry>, std::greater<>> open;
  at(start) = 0;
  open.push({0, start.z * grid.width() + start.x});
  while (!open.empty()) {
    const auto [c, index] = open.top();
    open.pop();
    const Cell cell{index % grid.width(), index / grid.width()};
    // A cell is pushed again whenever a cheaper way to it turns up, so older entries are still in
    // the queue and are skipped here.
    if (c != at(cell)) continue;
    // No step has a negative cost, so the first time the goal comes out its cost is final.
    if (cell == goal) return c;
    for (int dz = -1; dz <= 1; ++dz) {
      for (int dx = -1; dx <= 1; ++dx) {
        const Cell next{cell.x + dx, cell.z + dz};
        // Cells outside the grid are not walkable, which also keeps the index into the cost table
        // within bounds.
        if ((dx == 0 && dz == 0) || !grid.IsWalkable(next)) continue;
        // A diagonal step needs both cells beside it free. Without this the reference would cut
        // corners and come out cheaper than the search is allowed to be.
        if (dx != 0 && dz != 0 && (!grid.IsWalkable({cell.x + dx, cell.z}) || !grid.IsWalkable({cell.x, cell.z + dz})))
          continue;
        const uint32_t through = c + Octile(dx, dz);
        if (through < at(next)) {
          at(next) = through;
          open.push({through, next.z * grid.width() + next.x});
        }
      }
    }
  }
  return kUnreachable;
}

// Each step of the found path is a clear straight or diagonal run.
uint32_t CheckedCost(const engine::NavigationGrid& grid, const std::vector<Cell>& cells) {
  uint32_t total = 0;
  // Neighbours in the list may be many cells apart, since only the ends of runs are needed. A path
  // of one cell has no steps and costs 0.
  for (size_t i = 1; i < cells.size(); ++i) {
    const int dx = cells[i].x - cells[i - 1].x, dz = cells[i].z - cells[i - 1].z;
    EXPECT_TRUE(dx == 0 || dz == 0 || std::abs(dx) == std::abs(dz)) << "step " << i << " is not a run";
    EXPECT_TRUE(grid.LineOfSight(cells[i - 1], cells[i])) << "step " << i << " is blocked";
    total += Octile(dx, dz);
  }
  return total;
}

TEST(GridPathSearchTest, FindsAsShortAWayAsASearchOfEveryCellOnRandomFloors) {
  engine::ManualClock clock;
  // The fixed seed repeats the same sequence of random numbers, so a failing layout and query can
  // be found again.
  engine::Random random(42);
  // One search and one result list serve all the grids, so anything left over from an earlier
  // query would show up as a wrong path.
  engine::GridPathSearch search;
  std::vector<Cell> cells;
  int reachable = 0, unreachable = 0;
  for (int layout = 0; layout < 12; ++layout) {
    engine::Engine engine{engine::EngineConfig{.clock = &clock}};
    auto& floor = engine.scene().CreateObject("floor");
    // Centred on 12 and 24 wide, the floor spans 0 to 24 on both axes, matching the range the
    // random positions and cells are drawn from.
    floor.transform.SetPosition({12, 0, 12});
    floor.collider = engine::BoxCollider{glm::vec3(0.0f), {24, 0.1f, 24}};
    floor.props["walkable"] = true;
    const int obstacles = 10 + layout * 4;
    for (int i = 0; i < obstacles; ++i) {
      auto& box = engine.scene().CreateObject("box");
      box.transform.SetPosition({random.Range(0, 24), 0, random.Range(0, 24)});
      box.collider = engine::BoxCollider{glm::vec3(0.0f), {random.Range(1, 7), 1, random.Range(1, 4)}};
      box.props["obstacle"] = true;
    }
    engine::NavigationGrid grid({.cellSize = 1.0f});
    grid.Build(engine.scene());
    for (int query = 0; query < 25; ++query) {
      const Cell start{random.Range(0, 24), random.Range(0, 24)}, goal{random.Range(0, 24), random.Range(0, 24)};
      if (!grid.IsWalkable(start) || !grid.IsWalkable(goal)) continue;
      const uint32_t expected = ReferenceCost(grid, start, goal);
      const bool found = search.FindCells(grid, start, goal, cells);
      ASSERT_EQ(found, expected != kUnreachable) << "layout " << layout << " query " << query;
      if (!found) {
        ++unreachable;
        continue;
      }
      ++reachable;
      ASSERT_FALSE(cells.empty());
      EXPECT_EQ(cells.front(), start);
      EXPECT_EQ(cells.back(), goal);
      EXPECT_EQ(CheckedCost(grid, cells), expected) << "layout " << layout << " query " << query;
    }
  }
  // The layouts must exercise both outcomes to mean anything.
  EXPECT_GT(reachable, 50);
  EXPECT_GT(unreachable, 3);
}

}  // namespace
