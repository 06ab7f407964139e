/*
 * Checks the poses that make figures walk, stand and serve, as matrices computed from a time in
 * seconds. The pose functions are sampled directly at chosen times, and Pose is then asked for
 * objects in a scene, where the state of an employee decides the movement.
 */
#include "app/FigureAnimation.h"

#include <gtest/gtest.h>

#include "economy/EmployeeController.h"
#include "engine/Engine.h"
#include "engine/ManualClock.h"

namespace {

using app::FigureAnimation;

// A figure's origin is taken as the point between its feet, so this is the height at which the
// pose puts them.
float HeightOfFeet(const glm::mat4& pose) { return (pose * glm::vec4(0, 0, 0, 1)).y; }

TEST(FigureAnimationTest, AWalkBobsUpAndSwaysWithoutSinking) {
  float highest = 0;
  float lowest = 1;
  // Samples one second at 60 frames; the tolerance of 0.01 allows for samples that miss the exact
  // top or bottom.
  for (int frame = 0; frame < 60; ++frame) {
    const float feet = HeightOfFeet(FigureAnimation::WalkPose(frame / 60.0));
    highest = std::max(highest, feet);
    lowest = std::min(lowest, feet);
  }
  EXPECT_NEAR(lowest, 0.0f, 0.01f);
  EXPECT_NEAR(highest, FigureAnimation::kWalkBob, 0.01f);
  // The head leans to the sides in turn.
  const glm::vec3 headA = glm::vec3(FigureAnimation::WalkPose(0.1) * glm::vec4(0, 1.3f, 0, 1));
  const glm::vec3 headB =
      glm::vec3(FigureAnimation::WalkPose(0.1 + 0.5 / FigureAnimation::kWalkStepsPerSecond) * glm::vec4(0, 1.3f, 0, 1));
  // The product is negative only when the two heads lie on opposite sides of x = 0.
  EXPECT_LT(headA.x * headB.x, 0.0f);
}

TEST(FigureAnimationTest, StandingKeepsTheFeetOnTheGround) {
  for (double t : {0.0, 0.3, 1.7}) EXPECT_FLOAT_EQ(HeightOfFeet(FigureAnimation::StandPose(t)), 0.0f);
}

class FigurePoseTest : public ::testing::Test {
 protected:
  engine::ManualClock clock;
  engine::Engine engine{engine::EngineConfig{.clock = &clock}};
};

TEST_F(FigurePoseTest, AServingEmployeeNodsAndAnythingElseStaysStill) {
  auto& stand = engine.scene().CreateObject("employee_1");
  auto& employee = stand.AddComponent<economy::EmployeeController>();
  // The controller sits on the stand, not on the figure, so Pose has to find it through the
  // parent.
  auto& figure = engine.scene().CreateObject("figure", &stand.transform);
  auto& counter = engine.scene().CreateObject("counter");

  employee.phase = economy::EmployeeController::ePhase::PRODUCING;
  EXPECT_NE(FigureAnimation::Pose(figure, 0.2), FigureAnimation::Pose(figure, 0.4));
  employee.phase = economy::EmployeeController::ePhase::WAITING_PEOPLE;
  EXPECT_FLOAT_EQ(HeightOfFeet(FigureAnimation::Pose(figure, 0.2)), 0.0f);
  // Without an employee the pose must be exactly the identity, leaving the object where its
  // transform puts it.
  EXPECT_EQ(FigureAnimation::Pose(counter, 0.2), glm::mat4(1.0f));
}

}  // namespace
