/*
 * Checks how a component moves its object along waypoints at a given speed and runs actions at a
 * waypoint or at the end. Tests set a path, register actions for it, then tick the engine by fixed
 * steps and compare frame counts, positions and facing. Speed is in units per second, so path
 * length divided by speed gives the expected arrival time. Several tests also change the follower
 * midway, by pausing, stopping or setting a new path.
 */
#include "engine/PathFollower.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/Engine.h"
#include "engine/ManualClock.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;

class PathFollowerTest : public ::testing::Test {
 protected:
  engine::PathFollower& Follower(glm::vec3 at = glm::vec3(0.0f)) {
    auto& object = engine.scene().CreateObject("mover");
    object.transform.SetPosition(at);
    return object.AddComponent<engine::PathFollower>();
  }
  // Frames run until `done` holds, at most `limit`.
  int RunUntil(const bool& done, int limit = 10000) {
    // The flag is taken by reference because an action sets it during Tick; a copy would never
    // change. The limit ends the loop if the action never fires, and the returned count then
    // equals the limit.
    int frames = 0;
    while (!done && frames < limit) {
      engine.Tick(kFrame);
      ++frames;
    }
    return frames;
  }

  engine::ManualClock clock;
  engine::Engine engine{engine::EngineConfig{.clock = &clock}};
};

TEST_F(PathFollowerTest, ReachesTheEndOnTheFrameItsSpeedGives) {
  struct Case {
    std::vector<glm::vec3> waypoints;
    float speed;
    // Length / speed * 60: 10 / 5 is 2 s or 120 frames, 6 / 3 is also 120, and 1 / 2.5 is 0.4 s or
    // 24.
    int frames;
  } cases[] = {
      {{{0, 0, 0}, {10, 0, 0}}, 5.0f, 120},
      {{{0, 0, 0}, {2, 0, 0}, {2, 0, 2}, {0, 0, 2}}, 3.0f, 120},  // leftover distance carries over corners
      {{{0, 0, 0}, {0, 0, 1}}, 2.5f, 24},
      {{{0, 0, 0}}, 4.0f, 1},  // already there: arrives on the first frame
  };
  for (const auto& c : cases) {
    auto& follower = Follower();
    follower.speed = c.speed;
    bool ended = false;
    follower.SetPath(c.waypoints);
    follower.OnEnd([&] { ended = true; });
    EXPECT_EQ(RunUntil(ended), c.frames) << "speed " << c.speed;
    // The position must equal the last waypoint exactly, so the final step may neither overshoot
    // nor stop just short.
    EXPECT_EQ(follower.transform().position(), c.waypoints.back());
    EXPECT_FALSE(follower.moving());
  }
}

TEST_F(PathFollowerTest, AWaypointActionFiresOnceWhereThatWaypointIsReached) {
  auto& follower = Follower();
  follower.speed = 6.0f;
  follower.SetPath({{0, 0, 0}, {1, 0, 0}, {1, 0, 3}, {4, 0, 3}});
  std::vector<std::pair<int, glm::vec3>> fired;  // frame, position
  int frame = 0;
  // Waypoints count from 0, so 2 is the corner at (1, 0, 3).
  follower.OnWaypoint(2, [&] { fired.push_back({frame, follower.transform().position()}); });
  bool ended = false;
  follower.OnEnd([&] { ended = true; });
  while (!ended && frame < 1000) {
    // Counted before the tick, so an action that runs inside it records the number of the current
    // frame.
    ++frame;
    engine.Tick(kFrame);
  }
  // Extra frames after arrival would reveal a waypoint action firing a second time.
  for (int i = 0; i < 30; ++i) engine.Tick(kFrame);

  // 4 units at 6 units a second: the 40th frame.
  ASSERT_EQ(fired.size(), 1u);
  EXPECT_EQ(fired[0].first, 40);
  EXPECT_EQ(fired[0].second, glm::vec3(1, 0, 3));
  // The whole route is 1 + 3 + 3 = 7 units, at 0.1 a frame.
  EXPECT_EQ(frame, 70);
}

TEST_F(PathFollowerTest, FacesWhereItGoesAtOnceOrTurningAtItsSpeed) {
  auto& instant = Follower();
  instant.speed = 1.0f;
  instant.SetPath({{0, 0, 0}, {5, 0, 0}});
  auto& smooth = Follower();
  smooth.facing = engine::PathFollower::Facing::Smooth;
  smooth.turnSpeedDegrees = 90.0f;
  smooth.SetPath({{0, 0, 0}, {5, 0, 0}});
  // Half a second at 90 degrees a second turns the smooth follower by 45 degrees, from its initial
  // facing along +z towards +x.
  engine.Tick(0.5f);

  const auto near = [](glm::vec3 a, glm::vec3 b) { return glm::distance(a, b) < 1e-4f; };
  EXPECT_TRUE(near(instant.transform().forward(), {1, 0, 0}));
  const float half = std::sqrt(0.5f);
  EXPECT_TRUE(near(smooth.transform().forward(), {half, 0, half}));  // 45 of the 90 degrees
  engine.Tick(0.5f);
  EXPECT_TRUE(near(smooth.transform().forward(), {1, 0, 0}));
  // The turn was complete after one second; a further step must not carry it past the target.
  engine.Tick(0.5f);
  EXPECT_TRUE(near(smooth.transform().forward(), {1, 0, 0}));
}

TEST_F(PathFollowerTest, PausesAndChangesSpeedWhileMoving) {
  auto& follower = Follower();
  follower.speed = 1.0f;
  follower.SetPath({{0, 0, 0}, {0, 0, 10}});
  engine.Tick(1.0f);
  follower.Pause();
  engine.Tick(1.0f);
  // The first second moved it 1 unit, and the paused second adds nothing.
  EXPECT_EQ(follower.transform().position(), glm::vec3(0, 0, 1));
  follower.Resume();
  follower.speed = 4.0f;
  engine.Tick(1.0f);
  // 1 unit from before the pause plus one second at the new speed of 4, so a speed set midway
  // applies without a new SetPath.
  EXPECT_NEAR(follower.transform().position().z, 5.0f, 1e-5f);
}

TEST_F(PathFollowerTest, AnActionMaySetTheNextRouteAndTheOldOneIsForgotten) {
  auto& follower = Follower();
  follower.speed = 60.0f;  // one unit a frame
  int oldEnds = 0, laterWaypoint = 0, newEnds = 0;
  follower.SetPath({{0, 0, 0}, {1, 0, 0}, {2, 0, 0}});
  // Replaces the path and the end action from inside an action that the follower is running, so
  // the follower has to cope with both changing during its own update. The new route starts where
  // the object stands and is 3 units long, so ten frames are plenty.
  follower.OnWaypoint(1, [&] {
    follower.SetPath({follower.transform().position(), {1, 0, 3}});
    follower.OnEnd([&] { ++newEnds; });
  });
  follower.OnWaypoint(2, [&] { ++laterWaypoint; });
  follower.OnEnd([&] { ++oldEnds; });
  for (int i = 0; i < 10; ++i) engine.Tick(kFrame);

  EXPECT_EQ(oldEnds, 0);
  EXPECT_EQ(laterWaypoint, 0);
  EXPECT_EQ(newEnds, 1);
  EXPECT_EQ(follower.transform().position(), glm::vec3(1, 0, 3));
}

TEST_F(PathFollowerTest, StopForgetsThePathWithoutFiring) {
  auto& follower = Follower();
  int ends = 0;
  follower.SetPath({{0, 0, 0}, {1, 0, 0}});
  follower.OnEnd([&] { ++ends; });
  engine.Tick(kFrame);
  follower.Stop();
  for (int i = 0; i < 120; ++i) engine.Tick(kFrame);
  EXPECT_EQ(ends, 0);
  EXPECT_FALSE(follower.moving());
  // It stays where the single frame took it and doesn't jump to either end of the path.
  EXPECT_LT(follower.transform().position().x, 0.1f);
}

}  // namespace
