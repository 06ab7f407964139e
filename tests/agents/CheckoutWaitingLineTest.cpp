#include "agents/CheckoutWaitingLine.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <vector>

#include "GameWorld.h"
#include "agents/MarketVisualModel.h"
#include "economy/CheckoutModel.h"
#include "engine/PathFollower.h"

namespace {

using agents_test::GameWorld;
using Status = agents::PeopleController::eStatus;
using agents::CheckoutWaitingLine;

TEST(CheckoutWaitingLineTest, PlacesSnakeThroughTheAreaOneStepApartAndNeverMeet) {
  GameWorld world("PlacesSnakeThroughTheArea");
  world.Load();
  const engine::Transform& zone = *world.market().agents().Building()->checkoutWaitZone;
  const engine::BoxCollider& box = *zone.gameObject().collider;
  const glm::vec3 centre = zone.TransformPoint(box.center);
  // Each side is cut to whole steps before multiplying, so a side of 7.9 steps counts as 7. The
  // places up to this number have to lie within the box.
  const int inside = static_cast<int>(box.size.x / CheckoutWaitingLine::kPlaceSpacing) *
                     static_cast<int>(box.size.z / CheckoutWaitingLine::kPlaceSpacing);
  ASSERT_GT(inside, 40);
  std::vector<glm::vec3> places;
  // Ten places more than fit. These may leave the area but must still lie on the ground, one step
  // from the last and clear of the others.
  for (int place = 0; place < inside + 10; ++place) places.push_back(CheckoutWaitingLine::PlacePosition(zone, place));
  for (size_t i = 0; i < places.size(); ++i) {
    EXPECT_FLOAT_EQ(places[i].y, 0.0f);
    if (static_cast<int>(i) < inside) {
      EXPECT_LE(std::abs(places[i].x - centre.x), box.size.x / 2) << i;
      EXPECT_LE(std::abs(places[i].z - centre.z), box.size.z / 2) << i;
    }
    if (i > 0) {
      // Holds at the turns of the snake as well, so a new row has to start beside the end of the
      // one before and not back at its first side.
      EXPECT_NEAR(glm::distance(places[i], places[i - 1]), CheckoutWaitingLine::kPlaceSpacing, 1e-4) << i;
    }
    for (size_t j = 0; j < i; ++j) EXPECT_GT(glm::distance(places[i], places[j]), 0.5f) << i << " meets " << j;
  }
  EXPECT_LT(places[0].z, places.back().z) << "the line starts on the side of the lanes";
}

// Sets up a loaded world without its car timer, so that customers come only from the cars a test
// asks for, and picks the first checkout lane for the tests to fill and empty.
class CheckoutWaitingLineGameTest : public ::testing::Test {
 protected:
  void SetUp() override {
    world.Load();
    world.StopCarTimer();
    lane = world.view().checkOutSystem.checkOutList.at(0);
  }
  // Customers standing in for a full lane; never started nor watched.
  void FillLane() {
    for (int i = 0; i < lane->MaxQueue; ++i) {
      engine::SceneObject* object =
          world.engine().scene().Instantiate("supermarket/customer", glm::vec3(30, 0, 30), glm::quat(1, 0, 0, 0));
      object->GetComponent<agents::PeopleView>()->enabled = false;
      lane->_queue.push_back(object->GetComponent<agents::PeopleController>());
    }
  }
  CheckoutWaitingLine& line() { return world.market().agents().WaitingLine(); }
  glm::vec3 Spot(int place) {
    return CheckoutWaitingLine::PlacePosition(*world.market().agents().Building()->checkoutWaitZone, place);
  }
  bool StandsInLine(const agents::PeopleView& people) {
    // Membership alone is not enough, as a customer may belong to the line while still walking to
    // a place. The status and the halted movement show that they have arrived.
    return line().Contains(people) && people.peopleController->status == Status::WAITING_IN_CHECKOUT_QUEUE &&
           !people._moveController->moving();
  }
  // `count` customers, one car after the other; listed in the order their
  // shop served them.
  std::vector<agents::PeopleView*> CustomersServedAtTheShop(int count) {
    std::vector<agents::PeopleView*> customers;
    for (int i = 0; i < count; ++i) {
      agents::CarMovementView& car = world.NewCar();
      // Waits for this car's customer before sending the next car, so that each pointer collected
      // is a real one.
      EXPECT_TRUE(world.RunUntil([&] { return car.Customer() != nullptr; }, 30));
      customers.push_back(car.Customer());
    }
    std::vector<agents::PeopleView*> served;
    world.RunUntil(
        [&] {
          for (agents::PeopleView* people : customers) {
            // Cash above zero marks a customer as served at the shop. The predicate runs again and
            // again as the world advances and appends each customer once, which gives the order of
            // service. Two served between the same two checks are listed in the order of their
            // cars.
            const bool paidAtShop = people->peopleController->accumulatedCash > 0;
            if (paidAtShop && std::find(served.begin(), served.end(), people) == served.end()) served.push_back(people);
          }
          return served.size() == customers.size();
        },
        120);
    EXPECT_EQ(served.size(), customers.size());
    return served;
  }

  GameWorld world{::testing::UnitTest::GetInstance()->current_test_info()->name()};
  economy::CheckoutModel* lane = nullptr;
};

TEST_F(CheckoutWaitingLineGameTest, CustomersWaitingForAFullLaneStandInArrivalOrderAndAreServedInIt) {
  FillLane();
  const std::vector<agents::PeopleView*> arrived = CustomersServedAtTheShop(3);
  ASSERT_TRUE(world.RunUntil(
      [&] { return std::all_of(arrived.begin(), arrived.end(), [&](auto* p) { return StandsInLine(*p); }); }, 60));
  for (int place = 0; place < 3; ++place) {
    EXPECT_EQ(line().PlaceOf(*arrived[place]), place);
    EXPECT_EQ(arrived[place]->transform().position(), Spot(place)) << place;
  }
  world.RunSeconds(5);
  EXPECT_EQ(arrived[0]->transform().position(), Spot(0)) << "nobody leaves a full lane's line";

  // One place frees at a time: the first of the line takes it, the others move up.
  for (int served = 0; served < 3; ++served) {
    engine::SceneObject& standIn = dynamic_cast<agents::PeopleController*>(lane->_queue.back())->gameObject();
    lane->_queue.pop_back();
    world.engine().scene().Destroy(&standIn);
    ASSERT_TRUE(world.RunUntil([&] { return lane->_queue.back() == arrived[served]->peopleController; }, 5)) << served;
    EXPECT_FALSE(line().Contains(*arrived[served]));
    for (int behind = served + 1; behind < 3; ++behind) {
      // With served at 0, customer 2 moves to place 1; with served at 1, the same customer moves
      // to place 0.
      const glm::vec3 movedUp = Spot(behind - served - 1);
      EXPECT_TRUE(world.RunUntil(
          [&] { return StandsInLine(*arrived[behind]) && arrived[behind]->transform().position() == movedUp; }, 5))
          << behind;
    }
  }
  EXPECT_TRUE(line().empty());
}

TEST_F(CheckoutWaitingLineGameTest, ANewcomerQueuesBehindTheLineEvenWhenALaneHasRoom) {
  FillLane();
  const std::vector<agents::PeopleView*> arrived = CustomersServedAtTheShop(2);
  ASSERT_TRUE(world.RunUntil([&] { return StandsInLine(*arrived[1]); }, 60));
  // A place frees while a third customer comes from the shop: the line goes first.
  lane->_queue.pop_back();
  agents::PeopleView& late = *CustomersServedAtTheShop(1).front();
  // One place was freed, so a full queue again means that exactly one customer got in. The next
  // check shows it was the first of the line and not the newcomer.
  ASSERT_TRUE(world.RunUntil([&] { return lane->_queue.size() == static_cast<size_t>(lane->MaxQueue); }, 10));
  EXPECT_EQ(lane->_queue.back(), arrived[0]->peopleController);
  ASSERT_TRUE(world.RunUntil([&] { return StandsInLine(late); }, 30));
  EXPECT_EQ(line().PlaceOf(*arrived[1]), 0);
  EXPECT_EQ(line().PlaceOf(late), 1);
}

TEST_F(CheckoutWaitingLineGameTest, AWaitInTheLineIsNeverCountedStuck) {
  FillLane();
  const std::vector<agents::PeopleView*> arrived = CustomersServedAtTheShop(2);
  // Three times the limit after which an agent counts as stuck, so a wait wrongly measured as lack
  // of progress would show.
  world.RunSeconds(3 * agents::AgentProgress::kStuckSeconds);
  EXPECT_TRUE(StandsInLine(*arrived[1]));
  EXPECT_EQ(world.statistics().agentsStuck, 0) << "neither the customers nor their parked cars";
}

}  // namespace

namespace {

// The largest market, its lot fully researched, with only its first lane
// open, at its first level: customers come faster than the lane serves them.
struct OneLaneRun {
  long long served = 0;
  long long stuck = 0;
  // The most customers standing on one spot at once.
  int mostOnOneSpot = 0;
};

// Plays the stored market for the given number of simulated seconds. The two callers differ only
// in the name and the waiting area, so a difference in crowding comes from the area.
OneLaneRun RunOneLaneMarket(const std::string& name, bool withWaitingArea, double seconds) {
  GameWorld world(name, 7);
  // Copied before Load, so that the world starts from this market, and over any files already in
  // the folder.
  std::filesystem::copy(std::filesystem::path(SHOPFRONT_TEST_DATA_DIR) / "one_lane_market", world.folder(),
                        std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing);
  world.Load();
  if (!withWaitingArea) world.market().agents().Building()->checkoutWaitZone = nullptr;
  OneLaneRun run;
  for (int second = 0; second < seconds; ++second) {
    world.RunSeconds(1);
    // Rebuilt every second, so it counts customers standing together at one moment and not those
    // who used a spot one after the other.
    std::map<std::pair<int, int>, int> standing;
    for (const agents::PeopleController* people : world.market().agents().Customers()) {
      if (people->peopleView->_moveController->moving()) continue;
      const glm::vec3 at = people->transform().position();
      // Positions are rounded to a twentieth of a unit: 1.23 and 1.26 both become 25 and count as
      // one spot, while neighbours in the line, over 0.5 apart, do not. Customers on the move were
      // skipped above, as they may pass through each other's spots.
      const int count =
          ++standing[{static_cast<int>(std::lround(at.x * 20)), static_cast<int>(std::lround(at.z * 20))}];
      run.mostOnOneSpot = std::max(run.mostOnOneSpot, count);
    }
  }
  run.served = world.statistics().customersServed;
  run.stuck = world.statistics().agentsStuck;
  std::printf("%s: served %lld, stuck %lld, most on one spot %d\n", name.c_str(), run.served, run.stuck,
              run.mostOnOneSpot);
  return run;
}

TEST(CheckoutWaitingLinePlayTest, ABusyMarketWithOneLaneKeepsOneCustomerToASpotAndNobodyStuck) {
  const OneLaneRun line = RunOneLaneMarket("OneLaneWithLine", true, 20 * 60);
  EXPECT_EQ(line.mostOnOneSpot, 1);
  EXPECT_EQ(line.stuck, 0);
  // Guards against an idle market, which would meet the two checks on crowding and stuck agents
  // without proving anything.
  EXPECT_GT(line.served, 0);
  const OneLaneRun nowhere = RunOneLaneMarket("OneLaneNowhereToWait", false, 20 * 60);
  EXPECT_GT(nowhere.mostOnOneSpot, 1) << "without the area they crowd where their last shop served them";
}

}  // namespace
