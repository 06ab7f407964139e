/*
 * Drives cars through a loaded game world in simulated time and checks how they park, queue, move
 * up and leave. The fixture stops the car timer, so cars come from NewCar alone unless a test
 * enables spawning again. A new car picks its target in its first frame, which is why tests run
 * one Frame before they read a phase or an index. Where only occupancy matters, slots and queue
 * places are marked as taken with no car in them.
 */
#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>

#include "GameWorld.h"
#include "agents/ParkingLane.h"
#include "agents/ParkingQueueSlot.h"
#include "agents/ParkingSlot.h"
#include "engine/PathFollower.h"

namespace {

using agents_test::GameWorld;
using Phase = agents::CarMovementView::Phase;

// Gives each test its own loaded world, so slots and places marked as taken do not carry over.
class CarTest : public ::testing::Test {
 protected:
  void SetUp() override {
    world.Load();
    world.StopCarTimer();
  }

  // Dereferences the slot, so the car must already have chosen one.
  agents::ParkingSlot& SlotOf(const agents::CarMovementView& car) { return *car.Slot(); }
  // Sets only the flag, so a test can free a slot later by clearing it, with no car having to
  // leave.
  void TakeAllSlots() {
    for (agents::ParkingLane* lane : world.parking().Lanes) {
      for (agents::ParkingSlot* slot : lane->Slots()) slot->IsCarParked = true;
    }
  }
  // A car that has parked and let its customer out. The customer stands
  // still, so that the car keeps its slot until the test sends it back.
  agents::CarMovementView& ParkedCar() {
    agents::CarMovementView& car = world.NewCar();
    // EXPECT rather than ASSERT, because a fatal assertion returns without a value and this
    // function has to return a reference.
    EXPECT_TRUE(world.RunUntil([&] { return car.currentPhase == Phase::Parked; }, 30));
    // The customer gets out about one second after parking, so 1.1 seconds is just past that
    // moment.
    world.RunSeconds(1.1);
    if (agents::PeopleView* customer = CustomerOf(car)) customer->_moveController->Pause();
    return car;
  }
  // Null until the customer has got out.
  agents::PeopleView* CustomerOf(const agents::CarMovementView& car) { return car.Customer(); }

  GameWorld world{::testing::UnitTest::GetInstance()->current_test_info()->name()};
};

TEST_F(CarTest, WithTheQueueEmptyAndASlotFreeTheCarDrivesStraightToIt) {
  agents::CarMovementView& car = world.NewCar();
  EXPECT_EQ(car.transform().position(), world.parking().CarSpawnPoint->position());
  world.Frame();  // chooses before its first frame
  EXPECT_EQ(car.currentPhase, Phase::TravelingToParking);
  EXPECT_EQ(car.laneParkingIndex, 0);
  EXPECT_EQ(car.slotParkingIndex, 0);
  EXPECT_TRUE(SlotOf(car).IsCarParked);
  // A car that goes straight to a slot never takes a queue place on the way.
  EXPECT_EQ(world.parking().CountQueueSlotsInUse(), 0);

  ASSERT_TRUE(world.RunUntil([&] { return car.currentPhase == Phase::Parked; }, 30));
  EXPECT_EQ(car.transform().position(), SlotOf(car).ParkedPoint->position());
  // The display counts free slots, so one parked car lowers it by one.
  EXPECT_EQ(world.parking().UsageDisplayText(), std::to_string(world.parking().GetTotalParkingSlots() - 1));

  // Its one customer gets out a second later, at the slot's walk point.
  world.RunSeconds(0.9);
  EXPECT_EQ(CustomerOf(car), nullptr);
  // Together with the 0.9 seconds before, this places the customer's exit between 0.9 and 1.1
  // seconds after parking.
  ASSERT_TRUE(world.RunUntil([&] { return CustomerOf(car) != nullptr; }, 0.2));
  EXPECT_EQ(world.market().agents().Customers().size(), 1u);
  EXPECT_EQ(CustomerOf(car)->_car, &car);
}

// At twenty waypoints a turn the path holds 1 + 4 * 20 + 1 = 82 points.
TEST_F(CarTest, ARouteIntoTheLotRoundsEveryCornerWithTwentyWaypoints) {
  agents::CarMovementView& car = world.NewCar();
  world.Frame();
  // The car, four turns and the parked point.
  ASSERT_EQ(car.staticPath.size(), 1u + 4 * agents::CarMovementView::kTurnWaypoints + 1);
  const glm::vec3 entry0 = world.parking().EntryPath[0]->position();
  // Index 0 is the car itself, so index 1 is the first point of the first turn, one unit short of
  // the corner.
  const glm::vec3 firstTurnStart = car.staticPath[1];
  EXPECT_NEAR(glm::distance(firstTurnStart, entry0), 1.0f, 1e-4f);
  EXPECT_EQ(car.staticPath.back(), SlotOf(car).ParkedPoint->position());
}

TEST(CarTurnTest, IsAQuadraticCurveFromOneUnitBeforeTheCornerToOneUnitAfter) {
  std::vector<glm::vec3> path;
  const glm::vec3 from(0, 0, 0), corner(10, 0, 0), to(10, 0, 0.5f);
  // The corner goes last, after the end point, although the path meets it in between.
  agents::CarMovementView::AppendTurn(path, from, to, corner);
  ASSERT_EQ(path.size(), 20u);
  EXPECT_EQ(path.front(), glm::vec3(9, 0, 0));
  // The leg after the corner is shorter than a unit: the turn ends on `to`.
  EXPECT_EQ(path.back(), to);
  // Twenty points have 19 gaps between them, so point 7 lies at t = 7/19, about 0.368. The corner
  // is the control point of the curve, which puts the expected point near (9.60, 0, 0.07): pulled
  // towards the corner without touching it.
  const float t = 7.0f / 19.0f;
  const glm::vec3 expected = (1 - t) * (1 - t) * glm::vec3(9, 0, 0) + 2 * t * (1 - t) * corner + t * t * to;
  EXPECT_NEAR(glm::distance(path[7], expected), 0.0f, 1e-5f);
}

// Checks that the queue fills from the front, and that the place is held for the car from the
// moment it sets off, not from its arrival.
TEST_F(CarTest, WithNoFreeSlotTheCarTakesQueuePlaceZero) {
  TakeAllSlots();
  agents::CarMovementView& car = world.NewCar();
  world.Frame();
  EXPECT_EQ(car.currentPhase, Phase::TravelingToQueue);
  EXPECT_EQ(car.waitingInQueueIndex, 0);
  EXPECT_EQ(world.parking().QueueSlots[0]->Car, &car);
  ASSERT_TRUE(world.RunUntil([&] { return car.currentPhase == Phase::WaitingOnParkingQueue; }, 30));
  EXPECT_EQ(car.transform().position(), world.parking().QueueSlots[0]->Position());
}

TEST_F(CarTest, AQueuedCarMovesUpOnePlaceAtATimeAndParksFromTheFrontOnly) {
  TakeAllSlots();
  auto& places = world.parking().QueueSlots;
  // Places 0 and 1 are taken without a car, so nobody in front moves up and the test decides when
  // each one frees.
  places[0]->Use(nullptr);
  places[1]->Use(nullptr);
  agents::CarMovementView& car = world.NewCar();
  world.Frame();
  ASSERT_EQ(car.waitingInQueueIndex, 2);
  ASSERT_TRUE(world.RunUntil([&] { return car.currentPhase == Phase::WaitingOnParkingQueue; }, 30));

  // A free slot does not call a car from place 2 or 1.
  world.parking().GetSlot(0, 3)->IsCarParked = false;
  // Long enough for many frames, so the car has had the chance to react to the free slot and did
  // not.
  world.RunSeconds(0.5);
  EXPECT_EQ(car.currentPhase, Phase::WaitingOnParkingQueue);

  places[1]->Free();
  world.Frame();
  EXPECT_EQ(car.currentPhase, Phase::EditPositionInQueue);
  EXPECT_EQ(car.waitingInQueueIndex, 1);
  EXPECT_EQ(places[1]->Car, &car);
  // The old place is given up as soon as the move begins, not when the car reaches the new one.
  EXPECT_FALSE(places[2]->IsUsed);
  ASSERT_TRUE(world.RunUntil([&] { return car.currentPhase == Phase::WaitingOnParkingQueue; }, 30));
  EXPECT_EQ(car.transform().position(), places[1]->Position());
  world.RunSeconds(0.5);
  // Slot 3 is still free here, but place 0 is taken, so the car has to stay at place 1.
  EXPECT_EQ(car.waitingInQueueIndex, 1);

  places[0]->Free();
  // The car first has to drive up to place 0 and only then leaves for the slot, hence the long
  // limit.
  ASSERT_TRUE(world.RunUntil([&] { return car.currentPhase == Phase::TravelingToParking; }, 30));
  EXPECT_EQ(car.slotParkingIndex, 3);
  EXPECT_EQ(world.parking().CountQueueSlotsInUse(), 0);
}

// The front car leaves for a slot while the one behind it still drives to
// its place: a new car queues behind that one, not on its place.
TEST_F(CarTest, ANewCarQueuesBehindACarStillDrivingToItsPlace) {
  TakeAllSlots();
  agents::CarMovementView& front = world.NewCar();
  ASSERT_TRUE(world.RunUntil([&] { return front.currentPhase == Phase::WaitingOnParkingQueue; }, 30));
  agents::CarMovementView& second = world.NewCar();
  world.Frame();
  ASSERT_EQ(second.currentPhase, Phase::TravelingToQueue);
  ASSERT_EQ(second.waitingInQueueIndex, 1);
  // The front car takes this slot, which leaves place 0 empty while the second car is still on its
  // way to place 1.
  world.parking().GetSlot(0, 0)->IsCarParked = false;
  world.Frame();
  ASSERT_EQ(front.currentPhase, Phase::TravelingToParking);
  ASSERT_EQ(second.currentPhase, Phase::TravelingToQueue) << "not there yet: it cannot move up";

  agents::CarMovementView& third = world.NewCar();
  world.Frame();
  EXPECT_EQ(third.currentPhase, Phase::TravelingToQueue);
  // Place 0 is free at this point, yet the new car gets place 2. Taking the first free place would
  // put it ahead of the second car.
  EXPECT_EQ(third.waitingInQueueIndex, 2);
  EXPECT_EQ(world.parking().QueueSlots[1]->Car, &second);
  EXPECT_EQ(world.parking().QueueSlots[2]->Car, &third);

  // Both move up in turn and keep their order.
  ASSERT_TRUE(world.RunUntil([&] { return second.waitingInQueueIndex == 0 && third.waitingInQueueIndex == 1; }, 30));
  EXPECT_EQ(world.parking().QueueSlots[0]->Car, &second);
  EXPECT_EQ(world.parking().QueueSlots[1]->Car, &third);
}

TEST_F(CarTest, AReturningCustomerFreesTheSlotAtOnceAndTheFrontCarHeadsForItNextFrame) {
  const int slots = world.parking().GetTotalParkingSlots();
  std::vector<agents::CarMovementView*> parked;
  // Real cars fill the lot here instead of bare flags, because one of them has to leave. Each
  // customer is paused, so no slot frees before the test asks for it.
  for (int i = 0; i < slots; ++i) parked.push_back(&ParkedCar());
  agents::CarMovementView& waiting = world.NewCar();
  ASSERT_TRUE(world.RunUntil([&] { return waiting.currentPhase == Phase::WaitingOnParkingQueue; }, 30));

  agents::CarMovementView& leaving = *parked[1];
  agents::ParkingSlot& slot = SlotOf(leaving);
  ASSERT_NE(CustomerOf(leaving), nullptr);
  CustomerOf(leaving)->GoInCar();
  // Checked without a frame in between: the slot is freed within the GoInCar call itself.
  EXPECT_FALSE(slot.IsCarParked);
  EXPECT_EQ(leaving.currentPhase, Phase::ExitParking);
  // The waiting car reacts only in its own update, so it stands still until the next frame.
  EXPECT_EQ(waiting.currentPhase, Phase::WaitingOnParkingQueue);
  world.Frame();
  EXPECT_EQ(waiting.currentPhase, Phase::TravelingToParking);
  EXPECT_EQ(waiting.Slot(), &slot);
}

TEST_F(CarTest, BacksOutMirroredThenDrivesAwayAlongTheExitAndIsGone) {
  agents::CarMovementView& car = ParkedCar();
  const glm::vec3 exit1 = world.parking().ExitPath[1]->position();
  CustomerOf(car)->GoInCar();
  // The scale of -1 along z mirrors the car while it backs out; it must be back at 1 once the car
  // drives forward on the exit.
  EXPECT_EQ(car.transform().localScale(), glm::vec3(1, 1, -1));
  // The slot already counts as free while the car is still backing out of it.
  EXPECT_EQ(world.parking().UsageDisplayText(), std::to_string(world.parking().GetTotalParkingSlots()));

  ASSERT_TRUE(world.RunUntil([&] { return car.currentPhase == Phase::Exit; }, 30));
  EXPECT_EQ(car.transform().localScale(), glm::vec3(1, 1, 1));
  // The path runs 100 units past the second exit point along x, and the car is removed after that.
  EXPECT_EQ(car.staticPath.back(), exit1 + glm::vec3(100, 0, 0));

  // Kept only to compare addresses with the list of cars; it must not be dereferenced once the car
  // is gone.
  agents::CarController* controller = car._carController;
  // Turns false when the object is destroyed. The car reference itself may no longer be used by
  // then, so the wait asks this instead.
  const engine::ObjectRef object(&car.gameObject());
  ASSERT_TRUE(world.RunUntil([&] { return !object; }, 60));
  const auto& cars = world.market().agents().Cars();
  EXPECT_EQ(std::find(cars.begin(), cars.end(), controller), cars.end());
}

TEST_F(CarTest, ForcedParkingPutsTheCarInItsSlotFacingAwayFromTheAisle) {
  agents::CarMovementView& left = world.NewCar();  // slot 0: west of the aisle
  // The first car has to claim its slot before the second one chooses, or the two would not be
  // sure to get slots 0 and 1.
  world.Frame();
  agents::CarMovementView& right = world.NewCar();  // slot 1: east of the aisle
  world.Frame();
  for (agents::CarMovementView* car : {&left, &right}) {
    // Both cars are still driving at this point, so the call has to finish the trip and stop the
    // movement as well.
    car->ForceToPark();
    EXPECT_EQ(car->currentPhase, Phase::Parked);
    EXPECT_EQ(car->transform().position(), SlotOf(*car).ParkedPoint->position());
    EXPECT_TRUE(SlotOf(*car)._associateWithCar);
    // The direction from the slot's entry to its parked point tells the side: a larger x at the
    // parked point is east, and the car must face +x there and -x on the other side.
    const bool east = SlotOf(*car).ParkedPoint->position().x > SlotOf(*car).InPoint->position().x;
    EXPECT_NEAR(car->transform().forward().x, east ? 1.0f : -1.0f, 1e-5f);
    EXPECT_FALSE(car->_moveController->moving());
  }
  EXPECT_EQ(world.parking().UsageDisplayText(), std::to_string(world.parking().GetTotalParkingSlots() - 2));
}

TEST_F(CarTest, AFullParkingQueueHoldsBackNewCarsUntilAPlaceFrees) {
  TakeAllSlots();
  world.market().IsCarSpawnEnabled = true;
  agents::ParkingVisualModel& lot = world.parking();
  ASSERT_TRUE(world.RunUntil([&] { return lot.QueueFull(); }, 60));
  const long long created = world.statistics().carsCreated;
  // No slot is free, so each car created takes one queue place, and creation stops when the places
  // run out.
  EXPECT_EQ(created, static_cast<long long>(lot.QueueSlots.size()));
  world.RunSeconds(20);
  EXPECT_EQ(world.statistics().carsCreated, created);
  // The spawn timer has run out and the next car is only waiting for room, so it can come without
  // another full interval.
  EXPECT_LE(world.market().timeToEndProduction, 0.0f);

  // A slot frees: the front car heads for it, the others move up, and the
  // very next frame with room brings a new car to the back.
  lot.GetSlot(0, 0)->IsCarParked = false;
  ASSERT_TRUE(world.RunUntil([&] { return world.statistics().carsCreated == created + 1; }, 1));
  // The newcomer needs this frame to choose its place.
  world.Frame();
  agents::CarMovementView& newcomer = *world.market().agents().Cars().back()->_car;
  EXPECT_EQ(newcomer.currentPhase, Phase::TravelingToQueue);
  // The others have moved up by one, so the only place left is the last.
  EXPECT_EQ(newcomer.waitingInQueueIndex, static_cast<int>(lot.QueueSlots.size()) - 1);
  EXPECT_EQ(lot.QueueSlots.back()->Car, &newcomer);
}

}  // namespace
