#include <gtest/gtest.h>

#include "GameWorld.h"
#include "agents/MarketVisualModel.h"
#include "engine/Camera.h"
#include "engine/Raycast.h"
#include "engine/Settings.h"
#include "engine/ui/UiObject.h"
#include "input/CameraMovementController.h"
#include "ui/TutorialController.h"

namespace {

using agents_test::GameWorld;
using ui::TutorialController;

// The first-run hints of a new game, with no cars unless a test makes
// them, so that only the schedule and the events a test raises show steps.
class TutorialTest : public ::testing::Test {
 protected:
  void SetUp() override {
    world.Load();
    world.StopCarTimer();
  }

  TutorialController& tutorial() { return *TutorialController::instance; }
  int open() { return tutorial().openStep(); }
  int stored() { return world.engine().settings().GetInt(TutorialController::kSettingsKey); }
  // Runs to `seconds` after the start.
  void RunTo(double seconds) { world.RunSeconds(seconds - world.engine().time()); }

  GameWorld world{::testing::UnitTest::GetInstance()->current_test_info()->name()};
};

TEST_F(TutorialTest, AFreshInstallShowsStepOneAtOnceAndStepTwoFromTwoToFourSeconds) {
  world.Frame();
  EXPECT_EQ(open(), 1);
  EXPECT_EQ(stored(), 1);
  EXPECT_EQ(tutorial().text(), world.engine().localization().GetText("TUTORIAL_1", "TUTORIAL"));
  EXPECT_TRUE(tutorial().panel()->activeSelf());
  RunTo(1.95);
  EXPECT_EQ(open(), 1) << "step 1 stays until closed";
  RunTo(2.05);
  EXPECT_EQ(open(), 2);
  EXPECT_EQ(stored(), 2);
  RunTo(3.95);
  EXPECT_EQ(open(), 2);
  RunTo(4.05);
  EXPECT_EQ(open(), 0) << "step 2 closes itself after 2 s";
  EXPECT_FALSE(tutorial().panel()->activeSelf());
}

TEST_F(TutorialTest, ALaterStepShownKeepsEarlierOnesFromStarting) {
  RunTo(40.05);
  EXPECT_EQ(open(), 7);
  EXPECT_EQ(stored(), 7);
  // The first customer reaches a checkout only now: steps 4 to 6 no longer start.
  tutorial().CustomerJoinsCheckoutQueue();
  tutorial().CustomerWalksIntoMarket();
  RunTo(46);
  EXPECT_EQ(open(), 0);
  EXPECT_EQ(stored(), 7);
}

TEST_F(TutorialTest, TheStoredStepNeverGoesDown) {
  RunTo(39);
  tutorial().CustomerJoinsCheckoutQueue();  // step 4 now, 5 at 41 s, 6 at 43 s
  EXPECT_EQ(stored(), 4);
  RunTo(40.05);
  EXPECT_EQ(stored(), 7);
  RunTo(41.05);
  EXPECT_EQ(open(), 5) << "a step that started waiting shows after its wait";
  EXPECT_EQ(stored(), 7) << "but does not lower the step stored";
  RunTo(43.05);
  EXPECT_EQ(open(), 6);
  EXPECT_EQ(stored(), 7);
  // So the start-up steps already shown stay shown on the next run.
  tutorial().ShowTutorialFunc(0, "TUTORIAL_9", 7, 5);
  EXPECT_EQ(open(), 6);
}

TEST_F(TutorialTest, AStepClosingItselfLeavesALaterStepsHintOpen) {
  RunTo(2.5);
  ASSERT_EQ(open(), 2);
  tutorial().CustomerJoinsCheckoutQueue();  // step 4 takes the panel at 2.5 s
  ASSERT_EQ(open(), 4);
  RunTo(4.05);  // step 2's own close time
  EXPECT_EQ(open(), 4);
  EXPECT_TRUE(tutorial().panel()->activeSelf());
}

TEST_F(TutorialTest, PointersOnTheShopTheCheckoutAndTheLot) {
  agents::MarketAgents& agents = world.market().agents();
  RunTo(1);
  tutorial().CustomerJoinsCheckoutQueue();
  EXPECT_EQ(tutorial().pointedAt(), nullptr) << "step 4 only looks";
  RunTo(5.05);
  ASSERT_EQ(open(), 6);
  EXPECT_EQ(tutorial().pointedAt(), agents.ZoneTransform("FRUIT"));
  EXPECT_TRUE(tutorial().pointer()->activeSelf());
  RunTo(40.05);
  ASSERT_EQ(open(), 7);
  EXPECT_EQ(tutorial().pointedAt(), agents.ZoneTransform("CHECKOUT1"));
  RunTo(60.05);
  ASSERT_EQ(open(), 8);
  EXPECT_EQ(tutorial().pointedAt(), &agents.Parking()->transform());
  tutorial().CloseTutorialFunc();
  EXPECT_FALSE(tutorial().pointer()->activeSelf());
}

// The camera glides to the step's place over a second, with panning held
// for that second; a swipe under way does not pull it back afterwards.
TEST_F(TutorialTest, AStepsCameraMoveEndsOnItsPlaceAndGivesPanningBack) {
  input::CameraMovementController* camera = nullptr;
  for (engine::SceneObject* object : world.engine().scene().AllObjects()) {
    if (auto* found = object->GetComponent<input::CameraMovementController>()) camera = found;
  }
  ASSERT_NE(camera, nullptr);
  RunTo(39.9);
  camera->status = input::CameraMovementController::SWIPE;
  camera->targetPosition = camera->currentCameraTransform->position() + glm::vec3(8, 0, 0);
  RunTo(40.05);
  ASSERT_EQ(open(), 7);
  EXPECT_FALSE(camera->ListeningEvents()) << "panning is held during the glide";
  RunTo(41.5);
  EXPECT_TRUE(camera->ListeningEvents()) << "and given back after it";
  const glm::vec3 checkout = world.market().agents().ZoneTransform("CHECKOUT1")->position();
  const glm::vec3 focused = camera->FocusedPoint();
  EXPECT_NEAR(focused.x, checkout.x, 0.3f);
  EXPECT_NEAR(focused.z, checkout.z, 0.3f);
}

TEST_F(TutorialTest, TheFirstCustomersRaiseTheirSteps) {
  world.market().IsCarSpawnEnabled = true;
  ASSERT_TRUE(world.RunUntil([&] { return stored() >= 3; }, 30));
  ASSERT_TRUE(world.RunUntil([&] { return stored() >= 4; }, 60)) << "a customer reached a checkout queue";
}

// A player who has seen a step gets no start-up steps again; steps raised
// by customers above the stored one still show.
TEST(TutorialReturningTest, OnlyHigherStepsRaisedByCustomersShow) {
  GameWorld world("TutorialReturning");
  world.engine().settings().SetInt(TutorialController::kSettingsKey, 3);
  world.Load();
  world.StopCarTimer();
  world.RunSeconds(2.5);
  TutorialController& tutorial = *TutorialController::instance;
  EXPECT_EQ(tutorial.openStep(), 0);
  tutorial.CustomerWalksIntoMarket();
  EXPECT_EQ(tutorial.openStep(), 0) << "step 3 has been shown";
  tutorial.CustomerJoinsCheckoutQueue();
  EXPECT_EQ(tutorial.openStep(), 4);
  world.RunSeconds(61);
  EXPECT_NE(tutorial.openStep(), 7);
  EXPECT_LT(world.engine().settings().GetInt(TutorialController::kSettingsKey), 7) << "no start-up step 7";
}

}  // namespace
