/*
 * Checks the shop model from two sides: the formulas for prices, production, research and hiring,
 * which need only a static record, and the customer queues, which need a shop built in a scene.
 * The formula tests set public fields such as level or researchLevel on a BareShop and compare the
 * results, with no engine running. The queue tests lay out stands and customer spots under one
 * object, open the shop through Init with a save and a record, and then put customers into its
 * queues. What the shop asks of a customer is read from the calls its view has recorded.
 */
#include "economy/GeneratorModel.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "agents/PeopleController.h"
#include "agents/PeopleView.h"
#include "core/GeneratorSaveModel.h"
#include "core/GeneratorStaticModel.h"
#include "economy/EmployeeController.h"
#include "engine/Engine.h"
#include "engine/ManualClock.h"

namespace {

using Status = agents::PeopleController::eStatus;

// The shared base record; tests that need other values change a copy. bonusAtLevel and
// bonusParameter run in parallel: from level 10 the second product multiplies by 2, from level 25
// the third by 3. employeePrice has one entry for each employee that can be bought, salaryPrice
// one for each research step.
core::GeneratorStaticModel FruitRecord() {
  core::GeneratorStaticModel record;
  record.id = "FRUIT";
  record.build_cost = 5;
  record.grow_cost = 0.07;
  record.grow_production = 0.5;
  record.start_speed = 2;
  record.start_sell_price = 2;
  record.max_level = 200;
  record.max_queue = 4;
  record.bonusAtLevel = {1, 10, 25};
  record.bonusParameter = {1, 2, 3};
  record.bonusStellar = 100;
  record.employeePrice = {60, 480, 3000, 18000};
  record.salaryPrice = {150, 1500, 15000};
  record.salaryBonus = {0.25f, 0.5f, 0.75f};
  return record;
}

// A shop record with no scene object: enough for every price and formula.
struct BareShop {
  // Init gets the member, not the parameter, which has been moved from by then. This relies on
  // record being declared before shop, so that it is built first and destroyed last.
  explicit BareShop(core::GeneratorStaticModel data) : record(std::move(data)) { shop.Init(record); }
  core::GeneratorStaticModel record;
  economy::GeneratorModel shop;
};

TEST(GeneratorModelPrices, LevelUpPriceStartsAtTheBuildCostAndGrowsByTheRate) {
  BareShop fruit(FruitRecord());
  struct Case {
    int level;
    double expected;
  };
  for (const Case& c :
       std::vector<Case>{{0, 5}, {1, 5}, {2, 5 * 1.07}, {3, 5 * 1.07 * 1.07}, {11, 5 * std::pow(1.07, 10)}}) {
    // The exponent is level - 1 and does not go below zero, so levels 0 and 1 both cost 5. Level
    // 11 is ten steps of 7 percent: 5 x 1.07^10, about 9.84.
    EXPECT_DOUBLE_EQ(fruit.shop.GetLevelUpPrice(c.level), c.expected) << "level " << c.level;
  }
  fruit.shop.level = 3;
  EXPECT_DOUBLE_EQ(fruit.shop.GetLevelUpPrice(), fruit.shop.GetLevelUpPrice(3));
}

TEST(GeneratorModelPrices, ProductionFollowsTheLevelAndTheProductMultiplier) {
  BareShop fruit(FruitRecord());
  struct Case {
    int level;
    double forLevel;    // start_sell_price x (grow_production x (level - 1) + 1)
    double multiplier;  // of the product the level unlocks
  };
  for (const Case& c :
       std::vector<Case>{{0, 0, 1}, {1, 2, 1}, {2, 3, 1}, {9, 10, 1}, {10, 11, 2}, {25, 26, 3}, {40, 41, 3}}) {
    // Level 9 gives 2 x (0.5 x 8 + 1) = 10 with multiplier 1. Level 10 gives 2 x (0.5 x 9 + 1) =
    // 11, doubled to 22 because the second product unlocks there. Level 0 has to produce nothing,
    // although the bare formula would give 1.
    fruit.shop.level = c.level;
    EXPECT_DOUBLE_EQ(fruit.shop.GetCurrentProductionForLevel(c.level), c.forLevel) << "level " << c.level;
    EXPECT_DOUBLE_EQ(fruit.shop.GetCurrentProduction(), c.forLevel * c.multiplier) << "level " << c.level;
  }
}

TEST(GeneratorModelPrices, ProductIndexIsTheLastProductTheLevelReaches) {
  BareShop fruit(FruitRecord());
  struct Case {
    int level;
    int product;
  };
  for (const Case& c : std::vector<Case>{{0, 0}, {1, 0}, {9, 0}, {10, 1}, {24, 1}, {25, 2}, {200, 2}}) {
    // Each threshold is tried from both sides, 9 and 10, then 24 and 25. Level 0 lies below the
    // first threshold and still maps to product 0, not to a negative index.
    EXPECT_EQ(fruit.shop.FindProductIndexForLevel(c.level), c.product) << "level " << c.level;
    EXPECT_EQ(fruit.shop.FindIndexForLevel(c.level), c.product);
  }
  // ProductIndex is a stored field, so it is read after a level-up. One step from 12 stays between
  // the thresholds 10 and 25, which is product 1.
  fruit.shop.level = 12;
  fruit.shop.BuildOrLevelUp(false);
  EXPECT_EQ(fruit.shop.ProductIndex, 1);
}

TEST(GeneratorModelPrices, ProductMultiplierIndexIsClamped) {
  BareShop fruit(FruitRecord());
  // An index below the list takes the first multiplier, 1, and one past its end takes the last, 3.
  EXPECT_FLOAT_EQ(fruit.shop.GetMultiplierForProduct(-1), 1);
  EXPECT_FLOAT_EQ(fruit.shop.GetMultiplierForProduct(1), 2);
  EXPECT_FLOAT_EQ(fruit.shop.GetMultiplierForProduct(7), 3);
}

TEST(GeneratorModelResearch, BonusAndServiceTimeFollowTheResearchLevel) {
  BareShop fruit(FruitRecord());
  struct Case {
    int researchLevel;
    float bonus;
  };
  // Past the last bonus the last one holds.
  for (const Case& c : std::vector<Case>{{0, 0}, {1, 0.25f}, {2, 0.5f}, {3, 0.75f}, {9, 0.75f}}) {
    fruit.shop.researchLevel = c.researchLevel;
    EXPECT_FLOAT_EQ(fruit.shop.CurrentResearchLevelBonus(), c.bonus) << "research " << c.researchLevel;
    // The start speed divided by 1 + bonus: at research level 1 that is 2 / 1.25 = 1.6 s. The sum
    // is made in float and widened afterwards, which the next test pins down.
    EXPECT_DOUBLE_EQ(fruit.shop.GetTimeToProduce(), 2.0 / static_cast<double>(1.0f + c.bonus));
  }
}

TEST(GeneratorModelResearch, TheDivisorIsSummedInSinglePrecision) {
  core::GeneratorStaticModel record = FruitRecord();
  // The bonuses in FruitRecord are exact in binary, so they could not tell float from double. 0.1
  // is not exact: 1.1f widened to double differs from the double 1.1, and so do the quotients. The
  // checks below therefore compare exactly, as a tolerant comparison could accept both.
  record.salaryBonus = {0.1f};
  BareShop shop(record);
  shop.shop.researchLevel = 1;
  EXPECT_EQ(shop.shop.GetTimeToProduce(), 2.0 / static_cast<double>(1.1f));
  EXPECT_NE(shop.shop.GetTimeToProduce(), 2.0 / 1.1);
}

TEST(GeneratorModelResearch, PricesProgressAndTheEndOfTheResearch) {
  BareShop fruit(FruitRecord());
  EXPECT_EQ(fruit.shop.MaxResearchLevel(), 3);
  // researchLevel is the index of the next price: 0 costs 150 and 2 costs 15000, while 3 is past
  // the end of the list.
  EXPECT_DOUBLE_EQ(fruit.shop.NextLevelResearchCost(), 150);
  fruit.shop.researchLevel = 2;
  EXPECT_DOUBLE_EQ(fruit.shop.NextLevelResearchCost(), 15000);
  EXPECT_TRUE(fruit.shop.CanLevelUpResearch());
  EXPECT_FLOAT_EQ(fruit.shop.ResearchLevelsProgress(), 2.0f / 3.0f);
  fruit.shop.researchLevel = 3;
  EXPECT_FALSE(fruit.shop.CanLevelUpResearch());
  // With no research left the cost is the largest double rather than 0, so the finished research
  // never looks free.
  EXPECT_EQ(fruit.shop.NextLevelResearchCost(), std::numeric_limits<double>::max());
}

TEST(GeneratorModelProduction, PerMinuteFiguresUseEveryEmployee) {
  BareShop fruit(FruitRecord());
  fruit.shop.level = 10;  // production 11 x product multiplier 2
  fruit.shop.TotalEmployees = 3;
  fruit.shop.researchLevel = 1;  // 2 s / 1.25 = 1.6 s a customer
  EXPECT_FLOAT_EQ(fruit.shop.ClientProcessDuration(), 1.6f);
  // Repeats the calculation in float and in the same order, because the next check asks for exact
  // equality. It comes to 0.625 customers a second for one employee, times 3 and 60, so 112.5 a
  // minute.
  const float perMinute = 1.0f / 1.6f * 3.0f * 60.0f;
  EXPECT_EQ(fruit.shop.ClientsPerMinute(), perMinute);
  EXPECT_DOUBLE_EQ(fruit.shop.TotalProductionPerMinute(), 22.0 * static_cast<double>(perMinute));
}

TEST(GeneratorModelEmployees, HiringLimitsAndPrices) {
  BareShop fruit(FruitRecord());
  // A gifted employee takes up none of the four prices, so four can still be bought and the total
  // limit is 4 + 1 = 5.
  fruit.shop.EmployeesGifted = 1;
  EXPECT_EQ(fruit.shop.MaxBuyableEmployees(), 4);
  EXPECT_EQ(fruit.shop.MaxEmployees(), 5);
  EXPECT_EQ(fruit.shop.NotBoughtEmployees(), 1);
  struct Case {
    int bought;
    double price;
    bool canBuy;
  };
  for (const Case& c :
       std::vector<Case>{{0, 60, true}, {3, 18000, true}, {4, std::numeric_limits<double>::max(), false}}) {
    // The number already bought is the index of the next price: 3 gives the fourth price, 18000,
    // and 4 is past the list, where the cost is the largest double and buying is refused.
    fruit.shop.EmployeesBought = c.bought;
    EXPECT_EQ(fruit.shop.GetCostNextEmployee(), c.price) << "bought " << c.bought;
    EXPECT_EQ(fruit.shop.CanBuyEmployees(), c.canBuy) << "bought " << c.bought;
  }
}

TEST(GeneratorModelProducts, StellarLevelsAndProgressToTheNextProduct) {
  core::GeneratorStaticModel record = FruitRecord();
  record.bonusAtLevel = {1, 10, 25, 50, 100, 150};
  record.bonusParameter = {1, 2, 3, 5, 8, 12};
  BareShop fruit(record);
  // Thresholds count from index 0, so level 100 is index 4.
  EXPECT_EQ(fruit.shop.MaxNormalLevel(), 4);  // the first product at or past the stellar level 100
  struct Case {
    int level;
    bool stellar;
    int stellarLevel;
  };
  for (const Case& c : std::vector<Case>{{99, false, 0}, {100, true, 0}, {150, true, 1}, {200, true, 1}}) {
    // The stellar level is how far the product index lies past MaxNormalLevel. Level 100 is
    // already stellar but sits at index 4, so 4 - 4 = 0; level 150 reaches index 5, so 5 - 4 = 1.
    // Level 200 unlocks nothing further and stays at 1.
    fruit.shop.level = c.level;
    EXPECT_EQ(fruit.shop.IsStellar(), c.stellar) << "level " << c.level;
    EXPECT_EQ(fruit.shop.StellarLevel(), c.stellarLevel) << "level " << c.level;
  }
  fruit.shop.level = 15;
  // Setting level does not stand for setting the product, so both are given. Product 1 starts at
  // level 10 and product 2 at 25, so the progress is (15 - 10) / (25 - 10).
  fruit.shop.ProductIndex = 1;
  EXPECT_EQ(fruit.shop.LevelForNextProduct(), 25);
  EXPECT_FLOAT_EQ(fruit.shop.ProgressToNextProduct(), 5.0f / 15.0f);
  // Index 5 is the last product. With no next one the level reads -1 and the progress is full,
  // which also avoids a division by a range that does not exist.
  fruit.shop.ProductIndex = 5;
  EXPECT_EQ(fruit.shop.LevelForNextProduct(), -1);
  EXPECT_FLOAT_EQ(fruit.shop.ProgressToNextProduct(), 1.0f);
  EXPECT_FLOAT_EQ(fruit.shop.LevelProgress(), 15.0f / 200.0f);
}

TEST(GeneratorModelProducts, MaxNormalLevelIsTheProductCountWithoutStellarProducts) {
  core::GeneratorStaticModel record = FruitRecord();
  // No threshold gets as far as 1000, so the search finds nothing and the result is the number of
  // products, 3, one past the last index.
  record.bonusStellar = 1000;
  BareShop fruit(record);
  EXPECT_EQ(fruit.shop.MaxNormalLevel(), 3);
}

TEST(GeneratorModelKeys, KeysAndIconsComeFromTheZoneId) {
  core::GeneratorStaticModel record = FruitRecord();
  // Six thresholds with the stellar level at 100 put MaxNormalLevel at 4, which the last two
  // checks depend on.
  record.bonusAtLevel = {1, 10, 25, 50, 100, 150};
  BareShop fruit(record);
  fruit.shop.ProductIndex = 2;
  // Text keys keep the capitals of the id, while icon names use it in lower case.
  EXPECT_EQ(fruit.shop.NameKey(), "FRUIT");
  EXPECT_EQ(fruit.shop.DescriptionKey(), "FRUIT_DESCRIPTION");
  EXPECT_EQ(fruit.shop.MissingPreviousShopKey(), "FRUIT_MISSING_PREVIOUS_SHOP");
  EXPECT_EQ(fruit.shop.IconName(), "icon_shop_fruit");
  EXPECT_EQ(fruit.shop.ProductNameKey(), "FRUIT_NAME_2");
  EXPECT_EQ(fruit.shop.ProductDescriptionKey(), "FRUIT_DESCRIPTION_2");
  EXPECT_EQ(fruit.shop.ProductIconName(), "fruit_2");
  EXPECT_EQ(fruit.shop.ResearchNameKey(), "FRUIT_RESEARCH");
  EXPECT_EQ(fruit.shop.ResearchDescriptionKey(), "FRUIT_RESEARCH_DESCRIPTION");
  EXPECT_EQ(fruit.shop.ResearchIconName(), "fruit_research");
  EXPECT_EQ(fruit.shop.ResearchBonusIconName(), "fruit_research_bonus");
  EXPECT_EQ(fruit.shop.ResearchMissingBuildingKey(), "FRUIT_RESEARCH_MISSING_BUILDING");
  // A stellar product shows as the last normal one.
  fruit.shop.ProductIndex = 5;
  // Index 5 is held to MaxNormalLevel, so both the name and the icon use 4.
  EXPECT_EQ(fruit.shop.ProductNameKey(), "FRUIT_NAME_4");
  EXPECT_EQ(fruit.shop.ProductIconName(), "fruit_4");
}

// --- Queues on a built shop --------------------------------------------------

// Records what the shop asks of its customers.
class SpyView : public agents::PeopleView {
 public:
  // The overrides only record and do not call the base class, so no path is searched and nobody
  // moves. An empty list proves that the shop asked nothing of that customer.
  void SearchPathToQueueShop() override { calls.push_back("next shop"); }
  void SearchPathToQueueCheckout() override { calls.push_back("checkout"); }
  void GoToNextInQueue() override { calls.push_back("step forward"); }
  void StandInShopQueue() override { calls.push_back("stand"); }
  std::vector<std::string> calls;
};

// Builds a shop object with five stands but leaves it unopened. Open sets the number of queues,
// and Customer and Fill supply the people, so each test begins from queue lengths it has chosen
// itself.
class ShopQueueTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::SceneObject& object = platform.scene().CreateObject("fruit_1");
    object.props = {{"EmployeesGifted", 1}, {"offetQueuePos", {0, 0, -1}}};
    // Stand n is at (2n, 0, 1) and its customer spot at (2n, 0, -1). Queue indexes start at 0, so
    // queue 1 has its head at (4, 0, -1).
    for (int n = 1; n <= 5; ++n) {
      platform.scene()
          .CreateObject("employee_" + std::to_string(n), &object.transform)
          .transform.SetLocalPosition({n * 2.0f, 0, 1});
      platform.scene()
          .CreateObject("Customer_" + std::to_string(n), &object.transform)
          .transform.SetLocalPosition({n * 2.0f, 0, -1});
    }
    platform.scene().CreateObject("manager_pos", &object.transform);
    shop = &object.AddComponent<economy::GeneratorModel>();
  }

  // The gifted employee from the props is added to the number bought: Open(0) gives one queue and
  // Open(2) gives three.
  void Open(int employeesBought) {
    save.level = 1;
    save.employeesBought = employeesBought;
    shop->Init(save, record);
  }

  agents::PeopleController& Customer(Status status = Status::WAITING_IN_QUEUE_SHOP) {
    engine::SceneObject& object = platform.scene().CreateObject("customer");
    auto& people = object.AddComponent<agents::PeopleController>();
    auto& view = object.AddComponent<SpyView>();
    people.peopleView = &view;
    people.status = status;
    return people;
  }
  // The cast is unchecked, so this may be used only on people made by Customer, whose view is a
  // SpyView.
  static SpyView& ViewOf(agents::PeopleController& people) { return static_cast<SpyView&>(*people.peopleView); }

  void Fill(int q, int count) {
    // Writes to the list directly, past AddPeopleToQueue and its limit, so a test can set up any
    // length without the shop reacting.
    for (int i = 0; i < count; ++i) shop->_queueList[q].peopleInQueue.push_back(&Customer());
  }

  engine::ManualClock clock;
  engine::Engine platform{engine::EngineConfig{.clock = &clock}};
  core::GeneratorStaticModel record = FruitRecord();
  core::GeneratorSaveModel save;
  economy::GeneratorModel* shop = nullptr;
};

TEST_F(ShopQueueTest, InitOpensOneQueueAndStandPerEmployee) {
  Open(2);
  EXPECT_EQ(shop->TotalEmployees, 3);
  ASSERT_EQ(shop->_queueList.size(), 3u);
  ASSERT_EQ(shop->_employeeList.size(), 3u);
  // All five stands exist from the start, and opening the shop only switches on as many as there
  // are employees. The queue and employee lists hold just the open ones.
  for (int i = 0; i < 5; ++i) EXPECT_EQ(shop->employees[i]->gameObject().activeSelf(), i < 3) << "stand " << i;
  EXPECT_FALSE(shop->manager->gameObject().activeSelf());
  EXPECT_EQ(shop->_employeeList[1]->_model, shop);
  EXPECT_DOUBLE_EQ(shop->_employeeList[1]->timeToProducting, 2.0);

  // The count is raised first and NewEmployee then brings the shop in line with it: 3 bought + 1
  // gifted = 4 queues, with the stand at index 3 switched on.
  shop->EmployeesBought = 3;
  shop->NewEmployee();
  EXPECT_EQ(shop->_queueList.size(), 4u);
  EXPECT_TRUE(shop->employees[3]->gameObject().activeSelf());
  // Refreshing the look keeps the queues it has.
  shop->RefreshVisual(false);
  EXPECT_EQ(shop->_queueList.size(), 4u);
}

TEST_F(ShopQueueTest, QueueChoiceTakesTheShortestAndAFullLaterQueueSaysNoPlace) {
  struct Case {
    std::vector<int> lengths;
    int expected;
  };
  // The shortest queue wins and a tie goes to the lower index, so {2, 1, 1} gives 1. A queue at
  // the limit of 4 that comes after the best one turns the answer into -1 even though there is
  // room elsewhere, as in {2, 1, 4}. A shorter queue behind the full one wins again, so {2, 4, 1}
  // gives 2.
  const std::vector<Case> cases = {
      {{4, 3}, 1},    {{3, 4}, -1},   {{0, 0}, 0},     {{5}, 0},  // one employee always answers 0
      {{2, 1, 1}, 1}, {{2, 4, 1}, 2}, {{2, 1, 4}, -1}, {{4, 4, 4}, -1},
  };
  for (const Case& c : cases) {
    // Called again for each case so that shop points to a new object with empty queues; otherwise
    // the customers of the earlier cases would count as well.
    SetUp();
    Open(static_cast<int>(c.lengths.size()) - 1);
    for (size_t q = 0; q < c.lengths.size(); ++q) Fill(static_cast<int>(q), c.lengths[q]);
    EXPECT_EQ(shop->GetQueueIndexAvailable(), c.expected) << ::testing::PrintToString(c.lengths);
  }
}

TEST_F(ShopQueueTest, AQueueMayReachMaxQueuePlusOne) {
  Open(0);
  Fill(0, 4);
  // At exactly max_queue, 4, there is still a slot, so a fifth customer is let in. At 5 the check
  // says no, and AddPeopleToQueue itself turns the sixth away without relying on the caller to ask
  // first.
  EXPECT_TRUE(shop->CheckSlotToShop());
  shop->AddPeopleToQueue(&Customer(), 0);
  EXPECT_EQ(shop->GetPeopleCountInQueue(0), 5);
  EXPECT_FALSE(shop->CheckSlotToShop());
  shop->AddPeopleToQueue(&Customer(), 0);
  EXPECT_EQ(shop->GetPeopleCountInQueue(0), 5);
  shop->AddPeopleToQueue(&Customer(), -1);  // "no place" adds nobody
  EXPECT_EQ(shop->GetPeopleCountInQueue(0), 5);
}

TEST_F(ShopQueueTest, PlacesInTheQueueFollowTheStep) {
  Open(1);
  Fill(1, 2);
  // Queue 1's head is at (4, 0, -1); each place is one step of (0, 0, -1) further.
  Fill(0, 3);
  EXPECT_EQ(shop->GetQueueIndexAvailable(), 1);
  // The place the next customer would take: two people are in the queue, so it is two steps behind
  // the head, from z = -1 to z = -3.
  EXPECT_EQ(shop->GetCustomerPos(), glm::vec3(4, 0, -3));

  economy::QueuedCustomer& second = *shop->_queueList[1].peopleInQueue[1];
  shop->SetPeoplePos(second, 1);
  EXPECT_EQ(second.QueueTransform().position(), glm::vec3(4, 0, -2));
  EXPECT_EQ(shop->GetOrderInQueue({4, 0, -2}, 1), 1);
  // The distance from the head is 2.5 steps here and 3.5 in the next check. They go to 2 and 4,
  // where rounding halves up would give 3 and 4.
  EXPECT_EQ(shop->GetOrderInQueue({4, 0, -3.5f}, 1), 2);  // halves go to the even place
  EXPECT_EQ(shop->GetOrderInQueue({4, 0, -4.5f}, 1), 4);

  // Standing two places behind its index: two places to step forward.
  second.QueueTransform().SetPosition({4, 0, -4});
  // z = -4 is three steps from the head and the customer's index is 1, so 3 - 1 = 2.
  EXPECT_EQ(shop->OffsetPositionForCustomer(second, 1), 2);
  second.QueueTransform().SetPosition({4, 0, -1});
  // The head is one place ahead of index 1. The result is 0 and not -1, so a customer is not sent
  // backwards.
  EXPECT_EQ(shop->OffsetPositionForCustomer(second, 1), 0);
}

TEST_F(ShopQueueTest, AServedCustomerGoesToTheNextShopOrTheCheckoutsAndTheQueueMovesUp) {
  Open(0);
  agents::PeopleController& served = Customer();
  agents::PeopleController& waiting = Customer(Status::WAITING_IN_QUEUE_SHOP);
  agents::PeopleController& walking = Customer(Status::WAY_TO_SHOP_QUEUE);
  // The order of adding is the order of the queue, so served is the one at the head when the queue
  // is released.
  for (auto* people : {&served, &waiting, &walking}) shop->AddPeopleToQueue(people, 0);

  // No market around: one built shop, so the checkouts are next.
  shop->ReleasePeopleInQueue(0);
  EXPECT_EQ(ViewOf(served).calls, std::vector<std::string>({"checkout"}));
  EXPECT_EQ(ViewOf(waiting).calls, std::vector<std::string>({"step forward"}));
  // Someone still on the way to the queue has no place to step forward from and is asked nothing,
  // though still counted in the queue.
  EXPECT_TRUE(ViewOf(walking).calls.empty());
  EXPECT_EQ(shop->GetFirstCustomer(0), &waiting);
}

TEST_F(ShopQueueTest, SetPeopleOnEmployeeStartsTheEmployeeOfTheChosenQueue) {
  Open(1);
  Fill(0, 1);
  agents::PeopleController& newcomer = Customer();
  // Queue 0 has one customer and queue 1 has none, so the newcomer goes to queue 1 and, being
  // first there, is served at once.
  shop->SetPeopleOnEmployee(&newcomer);
  economy::EmployeeController* employee = shop->GetEmployeeByQueueIndex(1);
  EXPECT_EQ(employee->phase, economy::EmployeeController::ePhase::PRODUCING);
  EXPECT_EQ(employee->peopleDispatching, &newcomer);
  EXPECT_EQ(shop->GetFirstCustomer(1), &newcomer);
}

TEST_F(ShopQueueTest, ReplacingQueuesStandsEveryWaitingCustomerOneEveryThreeHundredths) {
  Open(0);
  agents::PeopleController& first = Customer(Status::WAITING_IN_QUEUE_SHOP);
  agents::PeopleController& leaving = Customer(Status::WAY_TO_PARKING);
  agents::PeopleController& third = Customer(Status::EDITTING_POS_IN_QUEUE);
  for (auto* people : {&first, &leaving, &third}) shop->AddPeopleToQueue(people, 0);
  shop->SortAllPeopleInQueue();
  EXPECT_EQ(ViewOf(first).calls.size(), 1u);
  EXPECT_TRUE(ViewOf(third).calls.empty());
  // The first customer was asked without delay and the next one is due 0.03 s later: not yet at
  // 0.02 s, but by 0.04 s. The leaving customer between them uses up no turn, or the third would
  // have to wait until 0.06 s.
  platform.Tick(0.02f);
  EXPECT_TRUE(ViewOf(third).calls.empty());
  platform.Tick(0.02f);
  EXPECT_EQ(ViewOf(third).calls, std::vector<std::string>({"stand"}));
  EXPECT_TRUE(ViewOf(leaving).calls.empty());
}

}  // namespace
