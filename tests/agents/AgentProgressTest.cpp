#include "agents/AgentProgress.h"

#include <gtest/gtest.h>

#include "GameWorld.h"
#include "agents/MarketVisualModel.h"
#include "economy/CheckoutModel.h"

namespace {

TEST(AgentProgressTest, StandingStillInOneStateForAMinuteIsStuckOnce) {
  agents::AgentProgress progress;
  const glm::vec3 here(1, 0, 2);
  EXPECT_FALSE(progress.Observe(0, here, 4));
  EXPECT_FALSE(progress.Observe(59.9, here, 4));
  EXPECT_TRUE(progress.Observe(60.0, here, 4));
  EXPECT_FALSE(progress.Observe(200, here, 4)) << "reported once";
  EXPECT_FALSE(progress.Observe(201, here + glm::vec3(1, 0, 0), 4));
  EXPECT_FALSE(progress.Observe(400, here + glm::vec3(1, 0, 0), 4)) << "once in its life";
}

TEST(AgentProgressTest, MovingChangingStateOrWhatItWaitsForCountAsProgress) {
  agents::AgentProgress progress;
  progress.Observe(0, glm::vec3(0), 1);
  progress.Observe(50, glm::vec3(0.01f, 0, 0), 1);  // moved
  EXPECT_FALSE(progress.Observe(100, glm::vec3(0.01f, 0, 0), 1));
  progress.Observe(105, glm::vec3(0.01f, 0, 0), 2);  // new state
  EXPECT_FALSE(progress.Observe(160, glm::vec3(0.01f, 0, 0), 2));
  progress.Touch(150);
  progress.Touch(10);  // an older report changes nothing
  EXPECT_FALSE(progress.Observe(209, glm::vec3(0.01f, 0, 0), 2));
  EXPECT_TRUE(progress.Observe(210, glm::vec3(0.01f, 0, 0), 2));
}

// Waiting in the checkout waiting line is not being stuck; a building
// without that area leaves the customer standing at its shop.
TEST(AgentProgressGameTest, ACustomerKeptFromEveryCheckoutWithNowhereToWaitIsCountedStuck) {
  agents_test::GameWorld world("ACustomerKeptFromEveryCheckout");
  world.Load();
  world.market().agents().Building()->checkoutWaitZone = nullptr;
  world.StopCarTimer();
  economy::CheckoutModel& lane = *world.view().checkOutSystem.checkOutList.at(0);
  engine::SceneObject* other =
      world.engine().scene().Instantiate("supermarket/customer", glm::vec3(30, 0, 30), glm::quat(1, 0, 0, 0));
  other->GetComponent<agents::PeopleView>()->enabled = false;  // stands in, is not watched
  for (int i = 0; i < lane.MaxQueue; ++i) lane._queue.push_back(other->GetComponent<agents::PeopleController>());
  world.NewCar();
  world.RunSeconds(50);
  EXPECT_EQ(world.statistics().agentsStuck, 0);
  world.RunSeconds(60);
  // The customer stands at the shop; its parked car waits on it.
  EXPECT_EQ(world.statistics().agentsStuck, 2);
}

}  // namespace
