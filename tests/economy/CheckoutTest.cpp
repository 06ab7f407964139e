/*
 * Exercises the checkout at three levels: the price and service-time formulas of one lane, its
 * queue and service cycle in a small scene, and the system that picks a lane for a newcomer and
 * limits how many may open. The lanes share the numbers of LaneRecord, so a change there shifts
 * expected prices, times and queue limits together. Level 0 stands for a lane not opened or a shop
 * not built.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "agents/PeopleController.h"
#include "agents/PeopleView.h"
#include "core/GeneratorSaveModel.h"
#include "core/GeneratorStaticModel.h"
#include "core/InsertionOrderedMap.h"
#include "economy/CheckoutModel.h"
#include "economy/CheckoutSystem.h"
#include "economy/EmployeeController.h"
#include "economy/GeneratorModel.h"
#include "engine/Engine.h"
#include "engine/ManualClock.h"

namespace {

using Status = agents::PeopleController::eStatus;

// The requirement is the id of a shop that must be built before the lane counts; "none" asks for
// no shop.
core::GeneratorStaticModel LaneRecord(int number, const std::string& requirement = "none") {
  core::GeneratorStaticModel record;
  record.id = "CHECKOUT" + std::to_string(number);
  record.build_cost = 60;
  record.grow_cost = 0.18;
  record.grow_production = 0.12;
  record.start_sell_price = 6;
  record.max_level = 40;
  record.max_queue = 5;
  record.requirement = requirement;
  record.is_checkout = true;
  record.bonusAtLevel = {1};
  record.bonusParameter = {1};
  return record;
}

TEST(CheckoutModelFormulas, PricesAndServiceRate) {
  core::GeneratorStaticModel record = LaneRecord(1);
  economy::CheckoutModel lane;
  lane.Init(record);
  EXPECT_EQ(lane.level, 0);
  EXPECT_EQ(lane.MaxQueue, 5);
  EXPECT_EQ(lane.MaxLevel, 40);
  EXPECT_DOUBLE_EQ(lane.GetLevelUpPrice(0), 60);
  EXPECT_DOUBLE_EQ(lane.GetLevelUpPrice(1), 60);
  // Each level above 1 multiplies the price by 1 + grow_cost, here 83.544; levels 0 and 1 both
  // cost the plain build_cost.
  EXPECT_DOUBLE_EQ(lane.GetLevelUpPrice(3), 60 * 1.18 * 1.18);
  EXPECT_DOUBLE_EQ(lane.GetCurrentProduction(), 0);
  lane.level = 6;
  // The leading 6 is start_sell_price, not the level, which enters as 6 - 1 = 5: 6 * 1.6 = 9.6. At
  // level 1 the same rule gives the 6 a minute that LaneTest relies on.
  EXPECT_DOUBLE_EQ(lane.GetCurrentProduction(), 6 * (0.12 * 5 + 1));
}

// Research is a fraction added to 1: 0.2 lifts 6 a minute to 7.2, and the service drops from 10 s
// to about 8.33 s.
TEST(CheckoutModelFormulas, ServiceTimeIsSixtyOverTheRateWithTheSpeedResearch) {
  struct Case {
    float production;
    float research;
    float seconds;
  };
  for (const Case& c :
       std::vector<Case>{{6, 0, 10}, {6, 0.2f, 60.0f / 7.2f}, {12, 0, 5}, {7.5f, 0.2f, 60.0f / (1.2f * 7.5f)}}) {
    EXPECT_FLOAT_EQ(economy::CheckoutModel::ProcessingDuration(c.production, c.research), c.seconds)
        << c.production << " a minute, research " << c.research;
  }
  // Single precision all the way: the exact float result.
  EXPECT_EQ(economy::CheckoutModel::ProcessingDuration(6, 0.2f), 60.0f / ((1.0f + 0.2f) * 6.0f));
}

// Notes the orders given to a customer in sequence. The serving test compares whole lists, so an
// extra or repeated call fails as well as a missing one.
class RecordingView : public agents::PeopleView {
 public:
  void GoToExit() override { calls.push_back("exit"); }
  void GoToNextInQueueCheckout() override { calls.push_back("step forward"); }
  void StandInCheckoutQueue() override { calls.push_back("stand"); }
  std::vector<std::string> calls;
};

class LaneTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::SceneObject& object = platform.scene().CreateObject("checkout_1");
    object.props = {{"offsetQueuePos", {0, 0, 1}}};
    platform.scene().CreateObject("cashier", &object.transform);
    // The queue starts at z = -1 and offsetQueuePos is one unit along z, so place i lies at z = -1
    // - i. The child objects are created before Init, after which startQueue and _employee must be
    // set.
    platform.scene().CreateObject("startQueue", &object.transform).transform.SetLocalPosition({0, 0, -1});
    lane = &object.AddComponent<economy::CheckoutModel>();
    save.level = 1;
    lane->Init(save, record);
  }

  agents::PeopleController& Customer(Status status = Status::WAITING_IN_CHECKOUT_QUEUE) {
    engine::SceneObject& object = platform.scene().CreateObject("customer");
    auto& people = object.AddComponent<agents::PeopleController>();
    auto& view = object.AddComponent<RecordingView>();
    people.peopleView = &view;
    people.status = status;
    return people;
  }
  // The cast holds because Customer attaches a RecordingView; a person made another way must not
  // be passed here.
  static RecordingView& ViewOf(agents::PeopleController& people) {
    return static_cast<RecordingView&>(*people.peopleView);
  }

  // The engine is given a pointer to the clock, so the clock is declared first: it is built before
  // the engine and destroyed after it.
  engine::ManualClock clock;
  engine::Engine platform{engine::EngineConfig{.clock = &clock}};
  core::GeneratorStaticModel record = LaneRecord(1);
  core::GeneratorSaveModel save;
  economy::CheckoutModel* lane = nullptr;
};

// Five is the whole queue, head included: the next free place runs from 0 to 4, then becomes -1,
// and a sixth customer is not added.
TEST_F(LaneTest, TheQueueHoldsMaxQueueCustomersBehindTheHead) {
  ASSERT_NE(lane->startQueue, nullptr);
  ASSERT_NE(lane->_employee, nullptr);
  EXPECT_TRUE(lane->_employee->isCheckoutEmployee);
  for (int i = 0; i < 5; ++i) {
    EXPECT_EQ(lane->GetQueueIndex(), i);
    EXPECT_EQ(lane->GetCustomerPos(), glm::vec3(0, 0, -1 - i));
    lane->AddPeopleToQueue(&Customer());
  }
  EXPECT_EQ(lane->GetQueueIndex(), -1);
  lane->AddPeopleToQueue(&Customer());
  EXPECT_EQ(lane->_queue.size(), 5u);

  economy::QueuedCustomer& third = *lane->_queue[2];
  lane->SetPeoplePos(third);
  EXPECT_EQ(third.QueueTransform().position(), glm::vec3(0, 0, -3));
  EXPECT_EQ(lane->GetOrderInQueue({0, 0, -3}), 2);
  // z = -5 is the spot of place 4, yet the expected result is 2; neither that place nor the 99
  // passed in comes back.
  third.QueueTransform().SetPosition({0, 0, -5});
  EXPECT_EQ(lane->OffsetPositionForCustomer(third, 99), 2);
}

TEST_F(LaneTest, ServingTakesTheServiceTimeThenReleasesTheCustomer) {
  agents::PeopleController& first = Customer();
  agents::PeopleController& second = Customer();
  agents::PeopleController& walking = Customer(Status::WAY_TO_CHECKOUT_QUEUE);
  for (auto* people : {&first, &second, &walking}) lane->AddPeopleToQueue(people);
  lane->SupportCustomer(&first);  // 6 a minute: 10 s
  EXPECT_EQ(lane->_phase, economy::CheckoutModel::ePhase::PROCESSING);
  EXPECT_FLOAT_EQ(lane->processingTimeLeft, 10);
  for (int i = 0; i < 9; ++i) lane->Tick(1.0f);
  EXPECT_EQ(lane->_phase, economy::CheckoutModel::ePhase::PROCESSING);
  EXPECT_EQ(lane->GetFirstCustomer(), &first);
  // The tenth tick brings the time left from 1 to 0, and the service ends in that same tick. The
  // head leaves the queue, the customer already waiting steps forward, and the one still walking
  // there gets no order.
  lane->Tick(1.0f);
  EXPECT_EQ(lane->_phase, economy::CheckoutModel::ePhase::WAITING);
  EXPECT_EQ(ViewOf(first).calls, std::vector<std::string>({"exit"}));
  EXPECT_EQ(ViewOf(second).calls, std::vector<std::string>({"step forward"}));
  EXPECT_TRUE(ViewOf(walking).calls.empty());
  EXPECT_EQ(lane->GetFirstCustomer(), &second);
}

// Lanes with given queue lengths; level 0 for the unopened ones.
class LaneChoiceTest : public ::testing::Test {
 protected:
  // Replaces the lanes of the previous case. checkOutList holds plain pointers into lanes, so both
  // are emptied together. The level is set after Init, which leaves it at 0, and customers go
  // straight into _queue, so no scene is needed.
  void Build(const std::vector<std::pair<int, int>>& levelsAndLengths) {
    lanes.clear();
    people.clear();
    system.checkOutList.clear();
    for (size_t i = 0; i < levelsAndLengths.size(); ++i) {
      records.push_back(std::make_unique<core::GeneratorStaticModel>(LaneRecord(static_cast<int>(i) + 1)));
      auto lane = std::make_unique<economy::CheckoutModel>();
      lane->Init(*records.back());
      lane->level = levelsAndLengths[i].first;
      for (int k = 0; k < levelsAndLengths[i].second; ++k) {
        people.push_back(std::make_unique<agents::PeopleController>());
        lane->_queue.push_back(people.back().get());
      }
      system.checkOutList.push_back(lane.get());
      lanes.push_back(std::move(lane));
    }
  }

  // Build does not clear these; unique_ptr keeps each record at a fixed address while the vector
  // grows.
  std::vector<std::unique_ptr<core::GeneratorStaticModel>> records;
  std::vector<std::unique_ptr<economy::CheckoutModel>> lanes;
  std::vector<std::unique_ptr<agents::PeopleController>> people;
  economy::CheckoutSystem system;
};

// The result is an index from 0, or -1 when all lanes are full. Only a strictly shorter queue
// replaces the choice so far.
TEST_F(LaneChoiceTest, NewcomersJoinTheShortestOpenLaneUpToTheFirstUnopenedOne) {
  struct Case {
    std::vector<std::pair<int, int>> lanes;  // level, queue length
    int expected;
  };
  const std::vector<Case> cases = {
      {{{1, 2}, {1, 1}, {1, 1}}, 1},  // ties go to the lower lane
      {{{1, 3}, {0, 0}}, 0},          // an unopened lane stops the search
      {{{1, 3}, {0, 0}, {1, 0}}, 0},  // even before a shorter open one
      {{{1, 0}, {1, 0}}, 0},         {{{1, 5}, {1, 4}}, 1}, {{{1, 5}, {1, 5}}, -1},  // all full
      {{{1, 5}, {0, 0}}, 0},  // an unopened short lane keeps "not full": the full lane 0 is chosen
  };
  for (const Case& c : cases) {
    Build(c.lanes);
    EXPECT_EQ(system.GetCheckoutIndex(), c.expected) << ::testing::PrintToString(c.lanes);
  }
}

// With no lanes there is no free place, so the answer is full. Unopened lanes count too: four
// customers in a level 0 lane leave one of its five places free.
TEST_F(LaneChoiceTest, TheQueuesAreFullOnlyWhenEveryLaneRecordIsFull) {
  Build({});
  EXPECT_TRUE(system.IsCheckoutQueueFull());
  Build({{1, 5}, {0, 4}});
  EXPECT_FALSE(system.IsCheckoutQueueFull());
  Build({{1, 5}, {0, 5}});
  EXPECT_TRUE(system.IsCheckoutQueueFull());
  // Open lanes are counted, not their levels: 1, 2 and 0 give 2, where a sum would give 3.
  Build({{1, 5}, {2, 0}, {0, 0}});
  EXPECT_EQ(system.GetCurrentCountCashiers(), 2);
}

// The catalogue's lane records and which shops are built.
class CashierLimitTest : public ::testing::Test {
 protected:
  void Catalogue(const std::vector<std::string>& requirements) {
    for (size_t i = 0; i < requirements.size(); ++i) {
      const int number = static_cast<int>(i) + 1;
      catalogue.Set("CHECKOUT" + std::to_string(number), LaneRecord(number, requirements[i]));
    }
  }
  // The shops map gets only a plain pointer, so the fixture owns the model and its record for the
  // whole test.
  void Shop(const std::string& id, int level) {
    core::GeneratorStaticModel record;
    record.id = id;
    record.is_shop = true;
    shopRecords.push_back(std::make_unique<core::GeneratorStaticModel>(record));
    auto model = std::make_unique<economy::GeneratorModel>();
    model->Init(*shopRecords.back());
    model->level = level;
    shops.Set(id, model.get());
    models.push_back(std::move(model));
  }

  core::DataJsonSystem::Catalogue catalogue;
  std::vector<std::unique_ptr<core::GeneratorStaticModel>> shopRecords;
  std::vector<std::unique_ptr<economy::GeneratorModel>> models;
  economy::CheckoutSystem::Shops shops;
  economy::CheckoutSystem system;
};

TEST_F(CashierLimitTest, CountsLanesWhoseShopIsBuiltAndNamesTheFirstUnmetRequirement) {
  Catalogue({"none", "FRUIT", "BAKERY", "MEAT", "FISH"});
  Shop("FRUIT", 3);
  Shop("BAKERY", 0);
  Shop("MEAT", 0);
  Shop("FISH", 0);
  system.Bind(&catalogue, &shops);
  // Lane 1 needs nothing and lane 2 has FRUIT at level 3, which makes 2. BAKERY at level 0 holds
  // back lane 3, and the call below returns that lane's record, not the shop's.
  EXPECT_EQ(system.GetCurrentMaxCashiers(), 2);
  const core::GeneratorStaticModel* next = system.GetFirstRequerimentForNextCheckout();
  ASSERT_NE(next, nullptr);
  EXPECT_EQ(next->id, "CHECKOUT3");

  // The levels change without a second Bind, so the limit must follow the live shop models and not
  // a count kept from Bind.
  shops.At("BAKERY")->level = 1;
  shops.At("MEAT")->level = 1;
  shops.At("FISH")->level = 1;
  EXPECT_EQ(system.GetCurrentMaxCashiers(), 5);
  EXPECT_EQ(system.GetFirstRequerimentForNextCheckout(), nullptr);
}

TEST_F(CashierLimitTest, TheCountStopsAtTheFirstMissingLaneRecord) {
  Catalogue({"none", "none"});
  // CHECKOUT3 is absent, so the count ends at 2 although lane 4 asks for no shop.
  catalogue.Set("CHECKOUT4", LaneRecord(4));
  system.Bind(&catalogue, &shops);
  EXPECT_EQ(system.GetCurrentMaxCashiers(), 2);
}

// Lane 2 names a shop that is not in the map: it does not raise the limit, but it is passed over
// when looking for the next lane, so lane 3 with its unbuilt FRUIT is returned.
TEST_F(CashierLimitTest, ARequirementThatIsNoShopOfTheMarketIsNotReported) {
  Catalogue({"none", "NOWHERE", "FRUIT"});
  Shop("FRUIT", 0);
  system.Bind(&catalogue, &shops);
  EXPECT_EQ(system.GetCurrentMaxCashiers(), 1);
  ASSERT_NE(system.GetFirstRequerimentForNextCheckout(), nullptr);
  EXPECT_EQ(system.GetFirstRequerimentForNextCheckout()->id, "CHECKOUT3");
}

TEST(CheckoutLaneIds, EveryLaneUpToMaxCashiersIsALane) {
  struct Case {
    const char* id;
    int number;  // 0: not a lane
  };
  for (const Case& c : std::vector<Case>{{"CHECKOUT1", 1},
                                         {"CHECKOUT4", 4},
                                         {"CHECKOUT5", 5},
                                         {"CHECKOUT6", 0},
                                         {"CHECKOUT0", 0},
                                         {"CHECKOUT01", 0},
                                         {"CHECKOUT", 0},
                                         {"CHECKOUTX", 0},
                                         {"FRUIT", 0},
                                         {"PARKING", 0}}) {
    // An empty result becomes 0, which the table uses for "not a lane". Numbers run from 1 to 5
    // without a leading zero, so CHECKOUT01 is refused rather than read as lane 1.
    const auto number = economy::CheckoutSystem::LaneNumber(c.id);
    EXPECT_EQ(number.value_or(0), c.number) << c.id;
  }
}

}  // namespace
