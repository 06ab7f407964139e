#include "engine/NavigationGrid.h"

#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/ManualClock.h"

namespace {

using Cell = engine::NavigationGrid::Cell;

class NavigationGridTest : public ::testing::Test {
 protected:
  // A box whose collider is its own extent, centred on `center`.
  engine::SceneObject& Box(const char* name, const char* mark, glm::vec3 center, glm::vec3 size) {
    auto& object = engine.scene().CreateObject(name);
    object.transform.SetPosition(center);
    object.collider = engine::BoxCollider{glm::vec3(0.0f), size};
    object.props[mark] = true;
    return object;
  }
  // A 10 x 10 floor from (0, 0) to (10, 10).
  void Floor() { Box("floor", "walkable", {5, 0, 5}, {10, 0.1f, 10}); }
  engine::NavigationGrid Built(float cellSize = 1.0f) {
    engine::NavigationGrid grid({.cellSize = cellSize});
    grid.Build(engine.scene());
    return grid;
  }

  engine::ManualClock clock;
  engine::Engine engine{engine::EngineConfig{.clock = &clock}};
};

TEST_F(NavigationGridTest, CoversTheFloorAndBlocksEveryCellAnObstacleTouches) {
  Floor();
  Box("counter", "obstacle", {5, 0.5f, 5}, {2, 1, 2});            // exactly cells 4..5
  Box("shelf", "obstacle", {1.5f, 0.5f, 8.5f}, {1.2f, 1, 0.2f});  // reaches into cells 0..2 of row 8
  Box("stored", "obstacle", {8.5f, 0.5f, 1.5f}, {1, 1, 1}).SetActive(false);
  const auto grid = Built();

  EXPECT_EQ(grid.width(), 10);
  EXPECT_EQ(grid.depth(), 10);
  EXPECT_EQ(grid.origin(), glm::vec2(0, 0));
  for (Cell blocked : {Cell{4, 4}, Cell{5, 4}, Cell{4, 5}, Cell{5, 5}, Cell{0, 8}, Cell{1, 8}, Cell{2, 8}})
    EXPECT_FALSE(grid.IsWalkable(blocked)) << blocked.x << "," << blocked.z;
  // Touching an obstacle's edge is not being under it; inactive objects do not count.
  for (Cell free : {Cell{3, 4}, Cell{6, 5}, Cell{4, 3}, Cell{5, 6}, Cell{3, 8}, Cell{1, 7}, Cell{8, 1}})
    EXPECT_TRUE(grid.IsWalkable(free)) << free.x << "," << free.z;
  EXPECT_EQ(grid.walkableCount(), 100 - 4 - 3);
  EXPECT_FALSE(grid.IsWalkable({-1, 0}));
  EXPECT_FALSE(grid.IsWalkable({10, 0}));
}

TEST_F(NavigationGridTest, UsesTheWholeTransformOfTheFootprint) {
  Floor();
  // Turned 45 degrees: a diamond reaching 1.41 from (5, 5) along x and z.
  Box("turned", "obstacle", {5, 0, 5}, {2, 1, 2}).transform.SetEulerAngles({0, 45, 0});
  // A child of a scaled, moved parent.
  auto& parent = engine.scene().CreateObject("stand");
  parent.transform.SetPosition({1, 0, 1});
  parent.transform.SetLocalScale({2, 1, 2});
  auto& child = Box("crate", "obstacle", {0, 0, 0}, {0.5f, 1, 0.5f});
  child.transform.SetParent(&parent.transform, false);
  child.transform.SetLocalPosition({0.5f, 0, 0.5f});  // world x, z 1.5 .. 2.5
  const auto grid = Built();

  EXPECT_FALSE(grid.IsWalkable({4, 4}));
  EXPECT_FALSE(grid.IsWalkable({3, 4}));
  EXPECT_TRUE(grid.IsWalkable({3, 3}));  // inside the bounding square, outside the diamond
  EXPECT_TRUE(grid.IsWalkable({6, 6}));
  EXPECT_FALSE(grid.IsWalkable({1, 1}));
  EXPECT_FALSE(grid.IsWalkable({2, 2}));
  EXPECT_TRUE(grid.IsWalkable({0, 0}));
  EXPECT_TRUE(grid.IsWalkable({3, 2}));
}

TEST_F(NavigationGridTest, AFloorWithoutColliderUsesItsFirstBoxLook) {
  auto& floor = engine.scene().CreateObject("floor");
  floor.props["walkable"] = true;
  floor.looks.push_back({.shape = engine::Look::Shape::Sphere, .size = glm::vec3(50.0f)});
  floor.looks.push_back({.shape = engine::Look::Shape::Box, .size = {4, 0.1f, 2}, .offset = {2, 0, 1}});
  auto& marker = engine.scene().CreateObject("marker");  // marked, but nothing to measure
  marker.props["obstacle"] = true;
  auto& wrongType = Box("note", "walkable", {20, 0, 20}, {2, 1, 2});
  wrongType.props["walkable"] = "yes";
  const auto grid = Built(0.5f);

  EXPECT_EQ(grid.width(), 8);
  EXPECT_EQ(grid.depth(), 4);
  EXPECT_EQ(grid.walkableCount(), 32);
}

TEST_F(NavigationGridTest, NearestWalkableCellOfPointsOffTheFloor) {
  Floor();
  Box("counter", "obstacle", {5, 0.5f, 5}, {2, 1, 2});
  const auto grid = Built();

  struct Case {
    glm::vec3 point;
    Cell nearest;
  } cases[] = {
      {{2.5f, 0, 3.5f}, {2, 3}},    // on the floor: its own cell
      {{-3.0f, 0, 5.2f}, {0, 5}},   // beside the floor
      {{12.0f, 0, -1.0f}, {9, 0}},  // beyond a corner
      {{4.2f, 0, 5.5f}, {3, 5}},    // under the obstacle, near its left edge
      {{5.5f, 0, 5.9f}, {5, 6}},    // under the obstacle, near its far edge
  };
  for (const auto& c : cases) {
    const auto found = grid.NearestWalkable(c.point);
    ASSERT_TRUE(found.has_value());
    EXPECT_EQ(*found, c.nearest) << c.point.x << "," << c.point.z << " gave " << found->x << "," << found->z;
  }
  EXPECT_FALSE(engine::NavigationGrid().NearestWalkable({0, 0, 0}).has_value());
}

TEST_F(NavigationGridTest, LineOfSightStopsAtObstaclesAndBlockedCorners) {
  Floor();
  Box("a", "obstacle", {5.5f, 0, 4.5f}, {1, 1, 1});  // cell (5, 4)
  const auto grid = Built();

  EXPECT_TRUE(grid.LineOfSight({0, 0}, {9, 3}));
  EXPECT_FALSE(grid.LineOfSight({0, 4}, {9, 4}));
  // Diagonally past the corner of (5, 4): squeezing by one blocked cell is
  // cutting its corner.
  EXPECT_FALSE(grid.LineOfSight({4, 4}, {5, 5}));
  EXPECT_FALSE(grid.LineOfSight({5, 5}, {4, 4}));
  EXPECT_FALSE(grid.LineOfSight({3, 3}, {6, 6}));
  EXPECT_TRUE(grid.LineOfSight({3, 4}, {4, 5}));
  EXPECT_TRUE(grid.LineOfSight({3, 3}, {4, 9}));
}

}  // namespace
