/*
 * Checks how a list of points becomes a path of straight pieces and rounded corners, and how an
 * object is moved along it. The geometry tests call RecalculatePath and read the resulting nodes
 * and curves without running time. The movement tests call Move, tick the engine in steps of a
 * sixtieth of a second and count completion callbacks. Expected numbers rest on the fixture's
 * speed of 2 and turn distance of 1, so changing either breaks them.
 */
#include "agents/SplineMovable.h"

#include <gtest/gtest.h>

#include <cmath>
#include <glm/gtc/constants.hpp>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/ManualClock.h"

namespace {

using agents::SplineMovable;
using engine::Ease;

constexpr float kFrame = 1.0f / 60.0f;

// Directions lie in the ground plane: 0 degrees is +x, 90 degrees is +z, and y stays 0.
glm::vec3 Heading(float degrees) {
  const float r = glm::radians(degrees);
  return {std::cos(r), 0.0f, std::sin(r)};
}

// Legs of 10 units, each turning by `turnDegrees` from the one before.
std::vector<glm::vec3> Zigzag(float turnDegrees, int legs) {
  std::vector<glm::vec3> points{glm::vec3(0.0f)};
  // Leg i heads at i times the turn, giving one point more than legs. 90 degrees and 3 legs give
  // (0,0,0), (10,0,0), (10,0,10), (0,0,10).
  for (int i = 0; i < legs; ++i) points.push_back(points.back() + 10.0f * Heading(turnDegrees * i));
  return points;
}

void ExpectNear(const glm::vec3& actual, const glm::vec3& expected, float tolerance = 1e-4f) {
  EXPECT_NEAR(glm::distance(actual, expected), 0.0f, tolerance)
      << "(" << actual.x << ", " << actual.y << ", " << actual.z << ")";
}

class SplineMovableTest : public ::testing::Test {
 protected:
  SplineMovableTest() : mover(engine.scene().CreateObject("mover").AddComponent<SplineMovable>()) {
    // At this speed 10 units take 5 s, and with the turn distance below a corner gets its nodes
    // one unit before and one unit after it.
    mover._movementSpeed = 2.0f;
    mover._turnStartDistance = 1.0f;
  }
  engine::Transform& transform() { return mover.transform(); }
  // Ticks until the completion count changes or the frame budget runs out.
  int RunUntilDone(int maxFrames) {
    // Compared with the count at the start, so it waits for the next completion even after earlier
    // ones. Running out of frames raises no failure; callers check `completions` themselves.
    const int before = completions;
    int frames = 0;
    while (completions == before && frames < maxFrames) {
      engine.Tick(kFrame);
      ++frames;
    }
    return frames;
  }
  void RunFrames(int frames) {
    for (int i = 0; i < frames; ++i) engine.Tick(kFrame);
  }
  SplineMovable::Action CountCompletion() {
    return [this] { ++completions; };
  }

  // Declaration order matters: the engine takes the clock's address and the mover is created in
  // the engine's scene, so each must be built after the one before.
  engine::ManualClock clock;
  engine::Engine engine{engine::EngineConfig{.clock = &clock}};
  SplineMovable& mover;
  int completions = 0;
};

// Zigzag with three legs has 4 points. Each rounded corner replaces its point with two nodes, so
// two curves give 4 - 2 + 4 = 6 nodes.
struct AngleCase {
  float turnDegrees;
  size_t expectedNodes;
  size_t expectedCurves;
};

class SplineCornerAngleTest : public SplineMovableTest, public ::testing::WithParamInterface<AngleCase> {};

// The 20 and 21 degree cases close in on the limit: a turn of exactly 20 still counts as straight.
TEST_P(SplineCornerAngleTest, OnlyTurnsSharperThanTheCornerAngleBecomeCurves) {
  const AngleCase& c = GetParam();
  const std::vector<glm::vec3> points = Zigzag(c.turnDegrees, 3);
  mover.RecalculatePath(points);
  EXPECT_EQ(mover.Path.size(), c.expectedNodes);
  EXPECT_EQ(mover.Curves.size(), c.expectedCurves);
  if (c.expectedCurves == 0) {
    // Exact comparison, since points without a curve are to be passed on unchanged.
    EXPECT_EQ(mover.Path, points);
  }
  ExpectNear(mover.Path.front(), points.front());
  ExpectNear(mover.Path.back(), points.back());
}

// Three legs, so two direction changes of the given size.
INSTANTIATE_TEST_SUITE_P(Angles, SplineCornerAngleTest,
                         ::testing::Values(AngleCase{0.0f, 4, 0}, AngleCase{20.0f, 4, 0}, AngleCase{21.0f, 6, 2},
                                           AngleCase{90.0f, 6, 2}),
                         [](const auto& info) {
                           return std::to_string(static_cast<int>(info.param.turnDegrees)) + "Degrees";
                         });

TEST_F(SplineMovableTest, TwoCornersInARowGiveTwoTurnsJoinedByALinearPiece) {
  const glm::vec3 p0(0, 0, 0), p1(10, 0, 0), p2(10, 0, 10), p3(0, 0, 10);
  mover.RecalculatePath({p0, p1, p2, p3});
  // The corner (10,0,0) becomes (9,0,0) and (10,0,1), the corner (10,0,10) becomes (10,0,9) and
  // (9,0,10).
  const std::vector<glm::vec3> expected = {p0, {9, 0, 0}, {10, 0, 1}, {10, 0, 9}, {9, 0, 10}, p3};
  ASSERT_EQ(mover.Path.size(), expected.size());
  for (size_t i = 0; i < expected.size(); ++i) ExpectNear(mover.Path[i], expected[i]);
  ASSERT_EQ(mover.Curves.size(), 2u);
  EXPECT_TRUE(mover.IsCurve(1, 2));
  EXPECT_TRUE(mover.IsCurve(4, 3));  // either order
  EXPECT_FALSE(mover.IsCurve(2, 3));
  EXPECT_EQ(mover.FindCurvePivot(2, 1), p1);
  EXPECT_EQ(mover.FindCurvePivot(3, 4), p2);
  // A pair without a curve gives the zero vector. That is also a possible pivot, so IsCurve has to
  // tell the cases apart.
  EXPECT_EQ(mover.FindCurvePivot(0, 1), glm::vec3(0.0f));
  // A segment is numbered by the node it ends on: 1 runs from node 0 to node 1, and 5 is the last.
  EXPECT_EQ(mover.SegmentEase(1), Ease::InSine);
  EXPECT_EQ(mover.SegmentEase(3), Ease::Linear);  // B1 -> A2
  EXPECT_EQ(mover.SegmentEase(5), Ease::OutSine);
}

TEST_F(SplineMovableTest, APathPassingTheSameTurnTwiceKeepsEachTurnOnItsOwnNodes) {
  const std::vector<glm::vec3> square = {{0, 0, 0}, {10, 0, 0}, {10, 0, 10}, {0, 0, 10}};
  std::vector<glm::vec3> twice = square;
  twice.insert(twice.end(), square.begin(), square.end());
  twice.push_back({10, 0, 0});
  twice.push_back({10, 0, 10});
  mover.RecalculatePath(twice);
  // Ten points less the two ends leave eight corners.
  ASSERT_EQ(mover.Curves.size(), 8u);  // every point but the ends is a corner
  for (size_t i = 0; i < mover.Curves.size(); ++i) {
    const agents::Curve& curve = mover.Curves[i];
    EXPECT_EQ(curve.indexB, curve.indexA + 1);
    // Curve i owns nodes 1 + 2i and 2 + 2i: curve 3 has nodes 7 and 8 and pivot twice[4]. Matching
    // turns by position would confuse the second lap with the first, as the coordinates repeat.
    EXPECT_EQ(curve.indexA, static_cast<int>(1 + 2 * i));
    EXPECT_EQ(curve.pivot, twice[i + 1]);
  }
}

TEST_F(SplineMovableTest, ATwoPointPathIsOneInSineSegment) {
  mover.Move({{0, 0, 0}, {10, 0, 0}}, CountCompletion());
  EXPECT_EQ(mover.SegmentEase(1), Ease::InSine);
  RunFrames(150);  // half of the 5 s the 10 units take at speed 2
  // InSine at half time has covered 1 - cos(45 degrees), about 0.29 of the way, so x is near 2.93
  // and not 5.
  EXPECT_NEAR(transform().position().x, 10.0f * (1.0f - std::cos(glm::pi<float>() / 4)), 1e-3f);
  RunUntilDone(200);
  EXPECT_EQ(completions, 1);
  ExpectNear(transform().position(), {10, 0, 0});
}

TEST_F(SplineMovableTest, TravelsEveryNodeAtItsSpeedAndCompletesOnceAtTheLast) {
  const std::vector<glm::vec3> points = {{0, 0, 0}, {10, 0, 0}, {10, 0, 6}, {-4, 0, 6}};
  mover.Move(points, CountCompletion());
  const std::vector<glm::vec3> path = mover.Path;
  ASSERT_EQ(path.size(), 6u);

  // Straight pieces take their length over the speed (at least the 0.5 s
  // turn of the heading); turns a quarter circle of radius 1.
  const float speed = mover._movementSpeed;
  // The corners take one unit off each adjoining leg: 14 becomes 13, 10 becomes 9, and the middle
  // 6 loses two. Together 26 units, or 13 s.
  const float straight = 9.0f / speed + 4.0f / speed + 13.0f / speed;
  // A quarter of the circumference 2 * pi over the speed, times two turns: about 1.57 s. The total
  // of 14.57 s rounds up to 875 frames.
  const float turns = 2.0f * glm::pi<float>() * 0.25f / speed * 2.0f;
  const int expectedFrames = static_cast<int>(std::ceil((straight + turns) * 60.0f));
  const int segments = static_cast<int>(path.size()) - 1;

  float furthestOffTheLine = 0.0f;
  int frames = 0;
  while (completions == 0 && frames < 2 * expectedFrames) {
    engine.Tick(kFrame);
    ++frames;
    const glm::vec3 p = transform().position();
    // Distance to the input polyline: a turn cuts its corner by less than
    // the turn distance.
    float nearest = 1e9f;
    for (size_t i = 0; i + 1 < points.size(); ++i) {
      const glm::vec3 leg = points[i + 1] - points[i];
      // Projects the position onto the leg and clamps it to the ends, so the distance is to the
      // segment and not to the endless line.
      const float along = std::clamp(glm::dot(p - points[i], leg) / glm::dot(leg, leg), 0.0f, 1.0f);
      nearest = std::min(nearest, glm::distance(p, points[i] + along * leg));
    }
    furthestOffTheLine = std::max(furthestOffTheLine, nearest);
  }
  EXPECT_EQ(completions, 1);
  // One frame may be lost where one segment hands over to the next.
  EXPECT_GE(frames, expectedFrames - 1);
  EXPECT_LE(frames, expectedFrames + segments + 1);
  // The curve's middle strays furthest: for the first corner it is (9.75, 0, 0.25), a quarter unit
  // from either leg.
  EXPECT_LT(furthestOffTheLine, mover._turnStartDistance);
  ExpectNear(transform().position(), points.back());
  EXPECT_NEAR(glm::dot(transform().forward(), glm::vec3(-1, 0, 0)), 1.0f, 1e-4f);
  // A finished movement leaves the index one past the last node.
  EXPECT_EQ(mover.CurrentIndex(), static_cast<int>(path.size()));
  EXPECT_FALSE(mover.IsMoving());
  RunFrames(60);
  EXPECT_EQ(completions, 1);
}

TEST_F(SplineMovableTest, TeleportToAPathNodeOutsideThePathDoesNothing) {
  mover.RecalculatePath({{0, 0, 0}, {10, 0, 0}, {10, 0, 10}});
  transform().SetPosition({3, 0, 3});
  const glm::quat rotation = transform().rotation();
  mover.TeleportToPathNode(-1);
  // The size is the first index past the end, as -1 is the last before the start.
  mover.TeleportToPathNode(static_cast<int>(mover.Path.size()));
  EXPECT_EQ(transform().position(), glm::vec3(3, 0, 3));
  EXPECT_EQ(transform().rotation(), rotation);

  mover.TeleportToPathNode(0);  // faces back along the first segment
  ExpectNear(transform().position(), mover.Path[0]);
  EXPECT_NEAR(glm::dot(transform().forward(), glm::vec3(-1, 0, 0)), 1.0f, 1e-5f);
  mover.TeleportToLastPathNode();
  ExpectNear(transform().position(), {10, 0, 10});
  EXPECT_NEAR(glm::dot(transform().forward(), glm::normalize(mover.Path.back() - mover.Path[mover.Path.size() - 2])),
              1.0f, 1e-5f);
}

TEST_F(SplineMovableTest, FinishInstantlyEndsOnTheLastNodeAndCallsBackOnlyWhenAsked) {
  mover.Move({{0, 0, 0}, {10, 0, 0}, {10, 0, 10}}, CountCompletion());
  RunFrames(30);
  mover.FinishInstantly(false);
  ExpectNear(transform().position(), {10, 0, 10});
  EXPECT_NEAR(glm::dot(transform().forward(), glm::vec3(0, 0, 1)), 1.0f, 1e-5f);
  // Ten seconds, longer than the whole path takes, so a surviving movement would show.
  RunFrames(600);  // the killed movement does not come back
  ExpectNear(transform().position(), {10, 0, 10});
  EXPECT_EQ(completions, 0);

  // The callback given to Move outlives the silent finish and can still be called by a later one.
  mover.FinishInstantly(true);
  EXPECT_EQ(completions, 1);
}

TEST_F(SplineMovableTest, StopAndANewMoveEndTheRunningMovementWithoutItsCompletion) {
  int firstCompletions = 0;
  mover.Move({{0, 0, 0}, {10, 0, 0}}, [&] { ++firstCompletions; });
  RunFrames(60);
  mover.Stop();
  const glm::vec3 stoppedAt = transform().position();
  RunFrames(600);
  EXPECT_EQ(transform().position(), stoppedAt);

  // Replaced before a single tick; the new Move puts the object on its own first point at once.
  mover.Move({{0, 0, 5}, {2, 0, 5}}, [&] { ++firstCompletions; });
  mover.Move({{0, 0, -5}, {0, 0, -7}}, CountCompletion());
  ExpectNear(transform().position(), {0, 0, -5});
  RunUntilDone(600);
  EXPECT_EQ(firstCompletions, 0);
  EXPECT_EQ(completions, 1);
  ExpectNear(transform().position(), {0, 0, -7});
}

TEST_F(SplineMovableTest, FewerThanTwoPointsPlaceTheObjectAndCompleteAtOnce) {
  mover.Move({{4, 0, 4}}, CountCompletion());
  // Completion comes from within Move, before any tick, so a caller must be ready for its callback
  // during the call.
  EXPECT_EQ(completions, 1);
  ExpectNear(transform().position(), {4, 0, 4});
  mover.Move({}, CountCompletion());
  EXPECT_EQ(completions, 2);
  // An empty list has no point to go to, so the object stays where it was.
  ExpectNear(transform().position(), {4, 0, 4});
  RunFrames(10);
  EXPECT_EQ(completions, 2);
}

TEST_F(SplineMovableTest, DestroyingTheObjectWhileItMovesIsSafe) {
  mover.Move({{0, 0, 0}, {10, 0, 0}, {10, 0, 10}}, CountCompletion());
  RunFrames(10);
  engine.scene().Destroy(&mover.gameObject());
  RunFrames(900);
  EXPECT_EQ(completions, 0);
  // No tween may remain, since it would go on working for an object that no longer exists.
  EXPECT_EQ(engine.tweens().count(), 0u);
}

TEST(SplineMovableCurveTest, TheTurnIsAQuadraticBezierRoundThePivot) {
  const glm::vec3 start(0, 0, 0), pivot(2, 0, 0), end(2, 0, 2);
  // For these points the middle is (1.5, 0, 0.5).
  ExpectNear(SplineMovable::CalculateCurvePosition(start, end, pivot, 0.5f),
             0.25f * start + 0.5f * pivot + 0.25f * end);
  // Parameters outside 0 to 1 are clamped to the ends, not extrapolated.
  ExpectNear(SplineMovable::CalculateCurvePosition(start, end, pivot, -1.0f), start);
  ExpectNear(SplineMovable::CalculateCurvePosition(start, end, pivot, 2.0f), end);
  // The look direction is the curve's derivative and is not normalized: here (4, 0, 0).
  ExpectNear(SplineMovable::CalculateCurveLookDirection(start, end, pivot, 0.0f), 2.0f * (pivot - start));
  ExpectNear(SplineMovable::CalculateCurveLookDirection(start, end, pivot, 1.0f), 2.0f * (end - pivot));
  // The length is that of a quarter circle, 2 * pi * 2 / 4 = pi, and not the Bezier's own, which
  // is about 3.25.
  EXPECT_NEAR(SplineMovable::CalculateCurveLength(start, end, pivot), glm::pi<float>(), 1e-5f);  // radius 2
}

}  // namespace
