/*
 * Checks route finding over a grid scanned from marked box colliders, both through direct FindPath
 * calls and through requests answered on later frames. Tests lay out boxes, call Floor to add the
 * ground and scan, then inspect the returned points. The grid is a snapshot, so boxes added after
 * a scan count only once Rescan is called. Queued requests are driven by ticking the engine, and
 * the frame number tells when each was answered.
 */
#include "engine/PathFinder.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/Engine.h"
#include "engine/ManualClock.h"

namespace {

class PathFinderTest : public ::testing::Test {
 protected:
  // Half-unit cells put cell centres at 0.25, 0.75 and so on, which the exact points expected
  // below rely on.
  void SetUp() override { paths().Configure({.cellSize = 0.5f}); }

  // The mark serves as the object's name and as the property key set to true. The size is the full
  // extent around the center: center x 5 with width 1 covers 4.5 to 5.5.
  engine::SceneObject& Box(const char* mark, glm::vec3 center, glm::vec3 size) {
    auto& object = engine.scene().CreateObject(mark);
    object.transform.SetPosition(center);
    object.collider = engine::BoxCollider{glm::vec3(0.0f), size};
    object.props[mark] = true;
    return object;
  }
  // A 10 x 10 floor from (0, 0) to (10, 10), then a rescan.
  void Floor() {
    // Boxes meant to be in the first scan have to be made before this call, since the rescan comes
    // right after the floor is added.
    Box("walkable", {5, 0, 5}, {10, 0.1f, 10});
    paths().Rescan();
  }
  engine::PathFinder& paths() { return engine.pathfinding(); }

  // Every point of every segment lies on floor cells.
  void ExpectWalkableRoute(const std::vector<glm::vec3>& points) {
    // Samples 51 points per segment, both ends included. Even the floor's diagonal of about 14.1
    // units gives steps of 0.28, shorter than a cell. A route with fewer than two points checks
    // nothing.
    const auto& grid = paths().grid();
    for (size_t i = 1; i < points.size(); ++i) {
      for (int s = 0; s <= 50; ++s) {
        const glm::vec3 p = glm::mix(points[i - 1], points[i], s / 50.0f);
        EXPECT_TRUE(grid.IsWalkable(grid.CellAt(p))) << "segment " << i << " at " << p.x << "," << p.z;
      }
    }
  }
  static float Length(const std::vector<glm::vec3>& points) {
    float total = 0;
    // Zero or one point gives a length of 0, as the loop starts at the second point.
    for (size_t i = 1; i < points.size(); ++i) total += glm::distance(points[i - 1], points[i]);
    return total;
  }

  engine::ManualClock clock;
  engine::Engine engine{engine::EngineConfig{.clock = &clock}};
};

TEST_F(PathFinderTest, GoesAroundAnObstacle) {
  Box("obstacle", {5, 0.5f, 4}, {1, 1, 8});  // a wall from z 0 to 8 at x 4.5 .. 5.5
  Floor();
  const glm::vec3 start(2, 0, 2), end(8, 0, 2);
  const auto result = paths().FindPath(start, end);

  ASSERT_TRUE(result.found);
  // A straight line has two points, so a route around the wall needs at least one more.
  ASSERT_GE(result.points.size(), 3u);
  EXPECT_EQ(result.points.front(), start);
  EXPECT_EQ(result.points.back(), end);
  ExpectWalkableRoute(result.points);
  // Over the end of the wall and down again with little detour: hugging
  // the wall's corners it would be 2 * hypot(2.5, 6) + 1 = 14.
  EXPECT_GE(Length(result.points), 14.0f);
  EXPECT_LT(Length(result.points), 15.5f);
}

TEST_F(PathFinderTest, InOpenSpaceTheRouteIsOneStraightLineAtTheAskedHeights) {
  Floor();
  const glm::vec3 start(1.2f, 0.3f, 1.1f), end(8.7f, 0.3f, 6.4f);
  const auto result = paths().FindPath(start, end);

  ASSERT_TRUE(result.found);
  // The comparison is exact: no points between the two, and both keep their height of 0.3 instead
  // of dropping to the floor.
  EXPECT_EQ(result.points, (std::vector<glm::vec3>{start, end}));
}

TEST_F(PathFinderTest, NeverSqueezesThroughAGapOfBlockedCorners) {
  // Two walls meeting only at the corner (5, 5): the sole way across is
  // diagonally between them, which is cutting both corners.
  Box("obstacle", {2.5f, 0, 4.75f}, {5, 1, 0.5f});
  // The first wall covers x 0 to 5 at z 4.5 to 5, the second x 5 to 10 at z 5 to 5.5. Together
  // they span the floor and touch at a single corner.
  Box("obstacle", {7.5f, 0, 5.25f}, {5, 1, 0.5f});
  Floor();

  EXPECT_FALSE(paths().FindPath({2, 0, 2}, {8, 0, 8}).found);
  // Both ends are on the same side of the walls. Finding this route shows that the floor was
  // scanned and that the refusal above is due to the walls.
  EXPECT_TRUE(paths().FindPath({2, 0, 2}, {8, 0, 2}).found);
}

TEST_F(PathFinderTest, AnUnreachableEndIsNotFound) {
  // This floor spans x 13 to 17, which leaves a gap of 3 units after the first one ends at x 10.
  Box("walkable", {15, 0, 5}, {4, 0.1f, 4});  // a second floor, apart from the first
  Floor();
  const auto result = paths().FindPath({2, 0, 2}, {15, 0, 5});

  EXPECT_FALSE(result.found);
  EXPECT_TRUE(result.points.empty());
  // Both points lie on the second floor, so it is walkable in itself and only the gap makes the
  // first search fail.
  EXPECT_TRUE(paths().FindPath({14, 0, 4}, {16, 0, 6}).found);
}

TEST_F(PathFinderTest, EndsJustOffTheFloorGoThroughTheirNearestFloorCell) {
  Box("obstacle", {8, 0.5f, 5}, {1, 1, 1});  // the end stands in it
  Floor();
  // The start is 1.5 units outside the floor's edge at x 0, and the end is inside the obstacle,
  // which covers x 7.5 to 8.5.
  const glm::vec3 start(-1.5f, 0, 5.2f), end(7.7f, 0, 5.05f);
  const auto result = paths().FindPath(start, end);

  ASSERT_TRUE(result.found);
  // Start, entry cell, exit cell and end make four points. The check also guards the indexing from
  // both ends below.
  ASSERT_GE(result.points.size(), 4u);
  EXPECT_EQ(result.points.front(), start);
  // The centre of the edge cell covering x 0 to 0.5 and z 5 to 5.5, the row that holds the start's
  // z of 5.2.
  EXPECT_EQ(result.points[1], glm::vec3(0.25f, 0, 5.25f));
  EXPECT_EQ(result.points.back(), end);
  // The centre of the free cell just before the obstacle, covering x 7 to 7.5.
  EXPECT_EQ(result.points[result.points.size() - 2], glm::vec3(7.25f, 0, 5.25f));
  // The first and last points are left out because neither stands on a walkable cell.
  ExpectWalkableRoute(std::vector<glm::vec3>(result.points.begin() + 1, result.points.end() - 1));
}

TEST_F(PathFinderTest, AnswersARequestOnTheNextFrameInTheOrderAsked) {
  Floor();
  std::vector<std::pair<int, uint64_t>> answers;  // which request, on which frame
  // Brings the frame count to 1, so the requests below are made between frames 1 and 2.
  engine.Tick(1.0f / 60);
  paths().RequestPath({1, 0, 1}, {9, 0, 9}, [&](const engine::PathResult& r) {
    EXPECT_TRUE(r.found);
    answers.push_back({1, engine.frameCount()});
    // Asked while answering: waits for the frame after.
    paths().RequestPath({1, 0, 1}, {2, 0, 2}, [&](const engine::PathResult&) {
      answers.push_back({3, engine.frameCount()});
    });
  });
  paths().RequestPath({9, 0, 9}, {1, 0, 1}, [&](const engine::PathResult&) {
    answers.push_back({2, engine.frameCount()});
  });
  EXPECT_TRUE(answers.empty());
  // Runs frames 2, 3 and 4. The first two give the answers; the last shows that nothing is
  // answered twice.
  for (int i = 0; i < 3; ++i) engine.Tick(1.0f / 60);

  EXPECT_EQ(answers, (std::vector<std::pair<int, uint64_t>>{{1, 2}, {2, 2}, {3, 3}}));
  EXPECT_EQ(paths().pendingCount(), 0u);
}

// Asks for a route in its first Update, as an agent does.
struct Walker : engine::Component {
  // Zero in askedOnFrame means not asked yet, which works because the count is already 1 during
  // the first tick. The game object goes along as the request's owner: the callback holds this
  // component's address, so the request must be dropped if the object is destroyed.
  void Update(float) override {
    if (askedOnFrame) return;
    askedOnFrame = engine().frameCount();
    engine().pathfinding().RequestPath(
        transform().position(), {9, 0, 9},
        [this](const engine::PathResult& r) {
          answeredOnFrame = engine().frameCount();
          found = r.found;
        },
        &gameObject());
  }
  uint64_t askedOnFrame = 0;
  uint64_t answeredOnFrame = 0;
  bool found = false;
};

TEST_F(PathFinderTest, ARequestMadeDuringAFrameIsAnsweredOnALaterFrame) {
  Floor();
  auto& walker = engine.scene().CreateObject("walker").AddComponent<Walker>();
  engine.Tick(1.0f / 60);
  // The request is made inside frame 1, and its answer must wait for frame 2 even though frame 1
  // is still running.
  ASSERT_EQ(walker.askedOnFrame, 1u);
  EXPECT_EQ(walker.answeredOnFrame, 0u);
  engine.Tick(1.0f / 60);
  EXPECT_EQ(walker.answeredOnFrame, 2u);
  EXPECT_TRUE(walker.found);
}

TEST_F(PathFinderTest, DropsRequestsOfDestroyedOwnersAndCancelledOnes) {
  Floor();
  auto& gone = engine.scene().CreateObject("gone");
  auto& staying = engine.scene().CreateObject("staying");
  int goneAnswers = 0, stayingAnswers = 0, cancelledAnswers = 0;
  paths().RequestPath(
      {1, 0, 1}, {9, 0, 9}, [&](const engine::PathResult&) { ++goneAnswers; }, &gone);
  paths().RequestPath(
      {1, 0, 1}, {9, 0, 9}, [&](const engine::PathResult&) { ++stayingAnswers; }, &staying);
  const auto cancelled =
      paths().RequestPath({1, 0, 1}, {9, 0, 9}, [&](const engine::PathResult&) { ++cancelledAnswers; });
  // Destroyed before any tick, so the request is still waiting when its owner goes.
  engine.scene().Destroy(&gone);
  EXPECT_TRUE(paths().Cancel(cancelled));
  engine.Tick(1.0f / 60);
  engine.Tick(1.0f / 60);

  EXPECT_EQ(goneAnswers, 0);
  EXPECT_EQ(stayingAnswers, 1);
  EXPECT_EQ(cancelledAnswers, 0);
  // Cancel returns true only while the request is pending, so a second call on the same handle
  // gives false.
  EXPECT_FALSE(paths().Cancel(cancelled));
  EXPECT_EQ(paths().pendingCount(), 0u);
}

TEST_F(PathFinderTest, RescanPicksUpANewObstacle) {
  Floor();
  const glm::vec3 start(2, 0, 5), end(8, 0, 5);
  ASSERT_EQ(paths().FindPath(start, end).points.size(), 2u);

  // Covers z 2 to 8 across the straight line at z 5, leaving a way past on both sides.
  Box("obstacle", {5, 0.5f, 5}, {1, 1, 6});
  EXPECT_EQ(paths().FindPath(start, end).points.size(), 2u);  // the grid is as last scanned
  paths().Rescan();
  const auto around = paths().FindPath(start, end);
  ASSERT_TRUE(around.found);
  EXPECT_GT(around.points.size(), 2u);
  ExpectWalkableRoute(around.points);
}

TEST_F(PathFinderTest, ScansByItselfWhenNeverScanned) {
  // A separate engine that had neither Configure nor Rescan called, so FindPath itself has to scan
  // first, with the default settings.
  engine::Engine fresh{engine::EngineConfig{.clock = &clock}};
  auto& floor = fresh.scene().CreateObject("floor");
  floor.collider = engine::BoxCollider{glm::vec3(0.0f), {4, 0.1f, 4}};
  floor.props["walkable"] = true;
  EXPECT_TRUE(fresh.pathfinding().FindPath({-1, 0, -1}, {1, 0, 1}).found);
}

}  // namespace
