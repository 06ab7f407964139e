/*
 * Upgrades the parking lot in the middle of play and checks what becomes of the cars and customers
 * tied to the old one. The fixture brings four cars into four different states, in an order where
 * each step relies on the one before. UpgradeParking replaces the lot within the call, so most
 * checks follow it directly, while destroyed objects are checked one frame later. The remaining
 * tests cover several customers leaving the list during the rebuild, and normal play afterwards.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "GameWorld.h"
#include "agents/ParkingQueueSlot.h"
#include "agents/ParkingSlot.h"
#include "engine/PathFollower.h"

namespace {

using agents_test::GameWorld;
using Status = agents::PeopleController::eStatus;
using Phase = agents::CarMovementView::Phase;

// A lot upgraded while one customer walks to the market, another walks back
// to its car, a car drives to its slot and another waits in the queue.
class ParkingRebuildTest : public ::testing::Test {
 protected:
  void SetUp() override {
    world.Load();
    world.StopCarTimer();
    walkingIn = &world.NewCar();
    walkingBack = &world.NewCar();
    // A parked car has no customer at first, so both are awaited before either is used.
    ASSERT_TRUE(world.RunUntil([&] { return walkingIn->Customer() && walkingBack->Customer(); }, 30));
    // Sends this customer back before it has shopped, which puts it on its way to the car without
    // waiting for a whole visit.
    walkingBack->Customer()->SearchPathToExit();
    // Half a second of walking takes both away from where they started, so a later match with a
    // slot's point shows that the rebuild moved them.
    world.RunSeconds(0.5);
    ASSERT_EQ(Customer(*walkingIn).peopleController->status, Status::WAY_TO_MARKET);
    ASSERT_EQ(Customer(*walkingBack).peopleController->status, Status::WAY_TO_PARKING);
    driving = &world.NewCar();
    // A new car picks its way on its first frame; its phase is not yet set before that.
    world.Frame();
    ASSERT_EQ(driving->currentPhase, Phase::TravelingToParking);
    // Marks the slot taken without a car in it. No slot is then free for the next car, which has
    // to join the queue.
    world.parking().GetSlot(0, 3)->IsCarParked = true;
    queued = &world.NewCar();
    world.Frame();
    ASSERT_EQ(queued->currentPhase, Phase::TravelingToQueue);
    ASSERT_EQ(world.market().agents().Cars().size(), 4u);
  }

  // Only for a car whose customer is out walking, since the pointer is not checked.
  agents::PeopleView& Customer(const agents::CarMovementView& car) { return *car.Customer(); }
  // Compares addresses and never reads the car, so it can also be asked about one that the rebuild
  // removed.
  bool Listed(const agents::CarMovementView* car) {
    for (const agents::CarController* listed : world.market().agents().Cars()) {
      if (listed->_car == car) return true;
    }
    return false;
  }

  GameWorld world{::testing::UnitTest::GetInstance()->current_test_info()->name()};
  agents::CarMovementView* walkingIn = nullptr;
  agents::CarMovementView* walkingBack = nullptr;
  agents::CarMovementView* driving = nullptr;
  agents::CarMovementView* queued = nullptr;
};

TEST_F(ParkingRebuildTest, KeepsParkedCarsRemovesMovingOnesAndSendsWalkersBackToTheirCars) {
  // The references are taken before the upgrade because they turn false once their object is gone,
  // where a plain pointer would dangle.
  const engine::ObjectRef oldLot(&world.parking().gameObject());
  const engine::ObjectRef drivingObject(&driving->gameObject());
  const engine::ObjectRef queuedObject(&queued->gameObject());
  const engine::ObjectRef backObject(&Customer(*walkingBack).gameObject());
  agents::PeopleView& in = Customer(*walkingIn);

  world.view().UpgradeParking();

  agents::ParkingVisualModel& lot = world.parking();
  EXPECT_EQ(lot.level, 2);
  EXPECT_EQ(lot.CountQueueSlotsInUse(), 0);
  EXPECT_TRUE(Listed(walkingIn));
  EXPECT_TRUE(Listed(walkingBack));
  EXPECT_FALSE(Listed(driving));
  EXPECT_FALSE(Listed(queued));
  EXPECT_EQ(walkingIn->currentPhase, Phase::Parked);
  // No frame has run since the upgrade, so the positions must match exactly.
  EXPECT_EQ(walkingIn->transform().position(), walkingIn->Slot()->ParkedPoint->position());
  EXPECT_TRUE(walkingIn->Slot()->_associateWithCar);

  // Walking in: its walk starts again from its car's slot in the new lot.
  EXPECT_EQ(in.peopleController->status, Status::WAY_TO_MARKET);
  EXPECT_EQ(in.transform().position(), walkingIn->Slot()->WalkPoint->position());
  EXPECT_TRUE(in._moveController->moving());
  // Walking back: put in its car at once, which backs out of the new lot.
  EXPECT_EQ(walkingBack->currentPhase, Phase::ExitParking);
  EXPECT_FALSE(walkingBack->Slot()->IsCarParked);
  // Of the two cars kept, only the parked one lowers the number; the one backing out no longer
  // counts.
  EXPECT_EQ(lot.UsageDisplayText(), std::to_string(lot.GetTotalParkingSlots() - 1));

  // Removed objects are gone by the end of the next frame, not at the moment of the upgrade.
  world.Frame();
  EXPECT_FALSE(oldLot);
  EXPECT_FALSE(drivingObject);
  EXPECT_FALSE(queuedObject);
  EXPECT_FALSE(backObject);
  EXPECT_EQ(world.market().agents().Customers().size(), 1u);
}

// Customers getting into their cars leave the customer list while the
// rebuild goes through it: each of them is still put into its car.
TEST(ParkingRebuildListTest, EveryCustomerWalkingBackGetsIntoItsCar) {
  GameWorld world{"EveryCustomerWalkingBackGetsIntoItsCar"};
  world.Load();
  world.StopCarTimer();
  std::vector<agents::CarMovementView*> cars;
  for (int i = 0; i < 4; ++i) cars.push_back(&world.NewCar());
  ASSERT_TRUE(world.RunUntil(
      [&] { return std::all_of(cars.begin(), cars.end(), [](auto* car) { return car->Customer() != nullptr; }); }, 30));
  // The first three in the list walk back, the last one walks in.
  for (int i = 0; i < 3; ++i) cars[i]->Customer()->SearchPathToExit();
  world.RunSeconds(0.5);
  for (int i = 0; i < 3; ++i) ASSERT_EQ(cars[i]->Customer()->peopleController->status, Status::WAY_TO_PARKING);
  agents::PeopleView& in = *cars[3]->Customer();
  ASSERT_EQ(in.peopleController->status, Status::WAY_TO_MARKET);

  world.view().UpgradeParking();

  for (int i = 0; i < 3; ++i) EXPECT_EQ(cars[i]->currentPhase, Phase::ExitParking) << "car " << i;
  EXPECT_EQ(cars[3]->currentPhase, Phase::Parked);
  // Must hold before the front of the list is read.
  ASSERT_EQ(world.market().agents().Customers().size(), 1u);
  EXPECT_EQ(world.market().agents().Customers().front(), in.peopleController);
  EXPECT_EQ(in.transform().position(), cars[3]->Slot()->WalkPoint->position());
}

TEST_F(ParkingRebuildTest, TheMarketGoesOnInTheNewLot) {
  world.view().UpgradeParking();
  agents::PeopleView& in = Customer(*walkingIn);
  const engine::ObjectRef inObject(&in.gameObject());
  // SetUp turned the timer off; without new cars there would be nobody to serve after this
  // customer.
  world.market().IsCarSpawnEnabled = true;
  // Watches the object through its reference, as the customer is destroyed on leaving and must not
  // be touched after that.
  ASSERT_TRUE(world.RunUntil([&] { return !inObject; }, 120)) << "the customer shops, pays and leaves";
  // The customer sent back before shopping is not counted as served.
  EXPECT_EQ(world.statistics().customersServed, 1);
  world.RunSeconds(120);
  EXPECT_GT(world.statistics().customersServed, 5);
  EXPECT_EQ(world.statistics().agentsStuck, 0);
  EXPECT_EQ(world.statistics().customersUnpaid, 0);
}

}  // namespace
