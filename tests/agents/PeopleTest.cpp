#include <gtest/gtest.h>

#include <vector>

#include "GameWorld.h"
#include "agents/MarketVisualModel.h"
#include "agents/ParkingQueueSlot.h"
#include "agents/ParkingSlot.h"
#include "economy/CheckoutModel.h"
#include "economy/EmployeeController.h"
#include "economy/GeneratorModel.h"
#include "engine/ParticleEffect.h"
#include "engine/PathFollower.h"

namespace {

using agents_test::GameWorld;
using Status = agents::PeopleController::eStatus;
using Phase = agents::CarMovementView::Phase;

class PeopleTest : public ::testing::Test {
 protected:
  void SetUp() override {
    world.Load();
    world.StopCarTimer();
    // Shop and lane belong to the loaded world, so they can be looked up only after Load.
    fruit = world.view().GetGeneratorModel("FRUIT");
    lane = world.view().checkOutSystem.checkOutList.at(0);
  }

  // A car that parks and lets its customer out; returns the customer.
  agents::PeopleView& ArrivingCustomer() {
    agents::CarMovementView& car = world.NewCar();
    // EXPECT and not ASSERT, because ASSERT macros return without a value and cannot stand in a
    // function that returns one.
    EXPECT_TRUE(world.RunUntil([&] { return car.Customer() != nullptr; }, 30));
    return *car.Customer();
  }
  // A customer standing in for others: it is never started.
  agents::PeopleController& Placeholder() {
    engine::SceneObject* object =
        world.engine().scene().Instantiate("supermarket/customer", glm::vec3(30, 0, 30), glm::quat(1, 0, 0, 0));
    return *object->GetComponent<agents::PeopleController>();
  }
  void FillShopQueue(int count) {
    for (int i = 0; i < count; ++i) fruit->_queueList[0].peopleInQueue.push_back(&Placeholder());
  }
  Status StatusOf(const agents::PeopleView& people) { return people.peopleController->status; }
  int AngryPlays(agents::PeopleView& people) {
    auto* effect = people.transform().Find("FX_Angry")->gameObject().GetComponent<engine::ParticleEffect>();
    // A count, not a playing flag, lets a test tell one outburst from a repeated one.
    return effect ? effect->playCount : 0;
  }
  glm::vec3 ShopPlace(int index) {
    // Place 0 is the customer point itself; place 3 lies three offsets further on.
    return fruit->pointCustomer[0]->position() + fruit->offetQueuePos * static_cast<float>(index);
  }
  // Walked to the market and asked for the route to the shop.
  bool AtTheEntranceAsking(agents::PeopleView& people) {
    // The status is the same during the walk and during the wait for the route, so only the
    // resting mover tells the two apart.
    return StatusOf(people) == Status::WAY_TO_MARKET && !people._moveController->moving();
  }

  GameWorld world{::testing::UnitTest::GetInstance()->current_test_info()->name()};
  economy::GeneratorModel* fruit = nullptr;
  economy::CheckoutModel* lane = nullptr;
};

TEST_F(PeopleTest, VisitsTheOneBuiltShopPaysAtTheCheckoutAndDrivesAway) {
  const double moneyBefore = world.view().money;
  agents::PeopleView& people = ArrivingCustomer();
  agents::CarMovementView& car = *people._car;
  // Turns false once the customer is destroyed. From then on `people` must not be used, which is
  // why the loop below checks this first.
  const engine::ObjectRef customerObject(&people.gameObject());
  std::vector<Status> statuses;
  double carried = -1;
  bool servedOnArrival = false;
  // The condition doubles as an observer: it records on each call and ends the run only when the
  // customer is gone. A status is added only when it differs from the last, so one held for many
  // frames appears once.
  ASSERT_TRUE(world.RunUntil(
      [&] {
        if (!customerObject) return true;
        const Status now = StatusOf(people);
        if (statuses.empty() || statuses.back() != now) {
          statuses.push_back(now);
          if (now == Status::WAITING_IN_QUEUE_SHOP) {
            const economy::EmployeeController* employee = fruit->GetEmployeeByQueueIndex(0);
            servedOnArrival = employee->phase == economy::EmployeeController::ePhase::PRODUCING &&
                              employee->peopleDispatching == people.peopleController;
          }
        }
        // Sampled on each call, because the customer no longer exists when the amount is compared;
        // the last sample is what it carried away.
        carried = people.peopleController->accumulatedCash;
        return false;
      },
      120));
  // No EDITTING_POS_IN_QUEUE here: with nobody ahead, the customer never has to step up.
  const std::vector<Status> expected{
      Status::WAY_TO_MARKET,         Status::WAY_TO_SHOP_QUEUE,         Status::WAITING_IN_QUEUE_SHOP,
      Status::WAY_TO_CHECKOUT_QUEUE, Status::WAITING_IN_CHECKOUT_QUEUE, Status::WAY_TO_PARKING};
  EXPECT_EQ(statuses, expected);
  EXPECT_TRUE(servedOnArrival) << "first in its queue, it is served at once";
  EXPECT_DOUBLE_EQ(carried, fruit->GetCurrentProduction());
  EXPECT_EQ(world.statistics().customersServed, 1);
  EXPECT_DOUBLE_EQ(world.statistics().paidTotal, fruit->GetCurrentProduction());
  EXPECT_DOUBLE_EQ(world.view().money - moneyBefore, world.statistics().paidTotal);
  EXPECT_TRUE(world.market().agents().Customers().empty());
  EXPECT_EQ(car.currentPhase, Phase::ExitParking);
}

TEST_F(PeopleTest, ArrivingTwoPlacesBehindItStepsUpTwoPlacesAndWaitsIdle) {
  agents::PeopleController& ahead = Placeholder();
  fruit->_queueList[0].peopleInQueue.push_back(&ahead);
  // With `ahead` that makes three in the queue, at places 0 to 2, so the newcomer is sent to place
  // 3.
  FillShopQueue(2);
  agents::PeopleView& people = ArrivingCustomer();
  ASSERT_TRUE(world.RunUntil([&] { return StatusOf(people) == Status::WAY_TO_SHOP_QUEUE; }, 60));
  EXPECT_EQ(people.staticPath.back(), ShopPlace(3));
  // Two of those ahead leave while it walks.
  auto& queue = fruit->_queueList[0].peopleInQueue;
  // Removes indexes 1 and 2 and keeps `ahead` at 0. The newcomer slides from index 3 to index 1.
  queue.erase(queue.begin() + 1, queue.begin() + 3);

  ASSERT_TRUE(world.RunUntil([&] { return StatusOf(people) == Status::EDITTING_POS_IN_QUEUE; }, 60));
  // Places to step up, 3 - 1 = 2, while orderFromPos still holds the place it walked to.
  EXPECT_EQ(people._offInQueue, 2);
  EXPECT_EQ(people.orderFromPos, 3);
  ASSERT_TRUE(world.RunUntil([&] { return StatusOf(people) == Status::WAITING_IN_QUEUE_SHOP; }, 10));
  EXPECT_EQ(people.transform().position(), ShopPlace(1));
  world.Frame();
  EXPECT_FALSE(people.peopleController->IsWalking());
  EXPECT_EQ(fruit->GetEmployeeByQueueIndex(0)->peopleDispatching, nullptr) << "not first: not served";

  // The one ahead is served and released: this one steps up and is served.
  fruit->GetEmployeeByQueueIndex(0)->SupportCustomer(&ahead);
  ASSERT_TRUE(world.RunUntil([&] { return StatusOf(people) == Status::EDITTING_POS_IN_QUEUE; }, 10));
  ASSERT_TRUE(world.RunUntil([&] { return StatusOf(people) == Status::WAITING_IN_QUEUE_SHOP; }, 10));
  EXPECT_EQ(people.transform().position(), ShopPlace(0));
  EXPECT_EQ(fruit->GetEmployeeByQueueIndex(0)->peopleDispatching, people.peopleController);
}

TEST_F(PeopleTest, AFullShopSendsTheCustomerHomeAngryWithoutPaying) {
  // The queue is over its limit before the car arrives, so the customer finds no room the first
  // time it asks.
  FillShopQueue(fruit->MaxQueue + 1);
  const double moneyBefore = world.view().money;
  agents::PeopleView& people = ArrivingCustomer();
  const engine::ObjectRef customerObject(&people.gameObject());
  agents::CarMovementView& car = *people._car;
  ASSERT_TRUE(world.RunUntil([&] { return StatusOf(people) == Status::WAY_TO_PARKING; }, 60));
  EXPECT_EQ(AngryPlays(people), 1);
  EXPECT_TRUE(people.leftUnpaid());
  // Counted as soon as it turns back, while the customer object still exists.
  EXPECT_EQ(world.statistics().customersUnpaid, 1);
  ASSERT_TRUE(world.RunUntil([&] { return !customerObject; }, 60));
  EXPECT_EQ(car.currentPhase, Phase::ExitParking);
  EXPECT_EQ(world.statistics().customersServed, 0);
  EXPECT_EQ(world.view().money, moneyBefore);
}

TEST_F(PeopleTest, AQueueThatFillsWhileTheRouteIsOnItsWaySendsTheCustomerHome) {
  agents::PeopleView& people = ArrivingCustomer();
  // Stops in the gap between asking for the route and getting it; the queue has to change inside
  // that gap for the test to mean anything.
  ASSERT_TRUE(world.RunUntil([&] { return AtTheEntranceAsking(people); }, 60));
  FillShopQueue(fruit->MaxQueue + 1);
  world.Frame();  // the route arrives; it asks again and finds no room
  EXPECT_TRUE(people.leftUnpaid());
  EXPECT_EQ(AngryPlays(people), 1);
  EXPECT_TRUE(std::find(fruit->_queueList[0].peopleInQueue.begin(), fruit->_queueList[0].peopleInQueue.end(),
                        people.peopleController) == fruit->_queueList[0].peopleInQueue.end());
}

TEST_F(PeopleTest, AQueueThatMovedWhileTheRouteIsOnItsWayIsAskedForAgain) {
  agents::PeopleView& people = ArrivingCustomer();
  ASSERT_TRUE(world.RunUntil([&] { return AtTheEntranceAsking(people); }, 60));
  FillShopQueue(1);
  world.Frame();  // the route to place 0 arrives: place 0 is taken, it asks again
  EXPECT_EQ(StatusOf(people), Status::WAY_TO_MARKET);
  world.Frame();
  // Only the second frame brings a route that still fits the queue, and the customer joins at
  // index 1.
  EXPECT_EQ(StatusOf(people), Status::WAY_TO_SHOP_QUEUE);
  EXPECT_EQ(people.staticPath.back(), ShopPlace(1));
  EXPECT_EQ(fruit->_queueList[0].peopleInQueue.at(1), people.peopleController);
  EXPECT_FALSE(people.leftUnpaid());
}

TEST_F(PeopleTest, WithNoCheckoutRoomNorWaitingAreaTheCustomerWaitsWhereItIsAndAsksAgain) {
  // Without this zone and with the lane full, the customer has nowhere to go after the shop.
  world.market().agents().Building()->checkoutWaitZone = nullptr;
  std::vector<agents::PeopleController*> others;
  for (int i = 0; i < lane->MaxQueue; ++i) lane->_queue.push_back(&Placeholder());
  agents::PeopleView& people = ArrivingCustomer();
  // Cash above zero marks the end of the shop's service, the moment it first looks for a checkout.
  ASSERT_TRUE(world.RunUntil([&] { return people.peopleController->accumulatedCash > 0; }, 60));
  const glm::vec3 spot = people.transform().position();
  world.RunSeconds(3);
  EXPECT_EQ(people.transform().position(), spot);
  EXPECT_EQ(StatusOf(people), Status::WAITING_IN_QUEUE_SHOP);
  // It has given up its place in the shop queue although its status still says it waits there, so
  // it does not block the next customer.
  EXPECT_TRUE(fruit->_queueList[0].peopleInQueue.empty());

  lane->_queue.clear();
  // It asks at intervals, so a freed lane is noticed within one interval; the 0.1 s is slack for
  // frame steps.
  ASSERT_TRUE(world.RunUntil([&] { return StatusOf(people) == Status::WAY_TO_CHECKOUT_QUEUE; },
                             agents::PeopleView::kAskCheckoutAgainSeconds + 0.1));
  EXPECT_EQ(lane->_queue.at(0), people.peopleController);
}

TEST_F(PeopleTest, AServiceOfTwoSecondsEndsInTheFrameTheTimeFirstRunsOut) {
  // The frame counts below hold only for this service time, so other shop data stops the test
  // here.
  ASSERT_DOUBLE_EQ(fruit->GetTimeToProduce(), 2.0);
  agents::PeopleView& people = ArrivingCustomer();
  economy::EmployeeController& employee = *fruit->GetEmployeeByQueueIndex(0);
  ASSERT_TRUE(world.RunUntil([&] { return employee.phase == economy::EmployeeController::ePhase::PRODUCING; }, 60));
  int frames = 0;
  double remaining = employee.timeToEndProduction;
  while (employee.phase == economy::EmployeeController::ePhase::PRODUCING && frames < 200) {
    // Read before the frame runs, so after the loop it holds the time left just before the
    // releasing frame.
    remaining = employee.timeToEndProduction;
    EXPECT_GT(remaining, 0.0);
    world.Frame();
    ++frames;
  }
  EXPECT_LE(remaining - GameWorld::kFrame, 0.0) << "released in the frame the time ran out";
  // Two seconds are 120 frames of a sixtieth; rounding in the repeated subtraction can leave a
  // sliver that costs one more.
  EXPECT_TRUE(frames == 120 || frames == 121) << frames;
  EXPECT_DOUBLE_EQ(people.peopleController->accumulatedCash, fruit->GetCurrentProduction());
  // The countdown is back at its full length, ready for the next customer.
  EXPECT_DOUBLE_EQ(employee.timeToEndProduction, employee.timeToProducting);
}

TEST_F(PeopleTest, TheClientsSpeedResearchQuickensTheWalk) {
  world.market().agents().SetClientSpeedBonus(0.2f);
  agents::PeopleView& people = ArrivingCustomer();
  world.Frame();
  // The bonus is a fraction on top of the base speed: 4.0 * (1 + 0.2) = 4.8.
  EXPECT_FLOAT_EQ(people._moveController->speed, 4.0f * 1.2f);
}

}  // namespace
