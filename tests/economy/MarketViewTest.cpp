/*
 * Drives the market's economy through its public calls and checks four things after a step: the
 * answer, the money, the live scene objects and the save text. Tests on the small fixture
 * catalogue start a market, set `money` directly just below or at a price, then buy, so a refusal
 * and a purchase differ by one amount. A refused purchase must leave money and save alone, while
 * an accepted one is read back from the save straight away. Restart tests load that save into a
 * new market, so references from before a restart must not be used after it. The last two groups
 * run the shipped assets and tick real frames, because cars, customers and animations need time to
 * move.
 */
#include "economy/MarketView.h"

#include <gtest/gtest.h>

#include "MarketFixture.h"
#include "agents/CarController.h"
#include "agents/CarMovementView.h"
#include "agents/MarketVisualModel.h"
#include "agents/ParkingVisualModel.h"
#include "agents/PeopleController.h"
#include "agents/PeopleView.h"
#include "core/ContentError.h"
#include "economy/CheckoutModel.h"
#include "economy/EmployeeController.h"
#include "economy/GeneratorModel.h"
#include "economy/ShopLevelLook.h"
#include "engine/ParticleEffect.h"
#include "engine/PathFinder.h"
#include "engine/Resources.h"
#include "engine/TemplateNode.h"

namespace economy_test {
namespace {

// Lists the ids as the registry iterates them, without sorting. Callers expect FRUIT, BAKERY,
// MEAT, which is not alphabetical, so a container sorted by key would fail them.
std::vector<std::string> RegistryOrder(const economy::MarketView& view) {
  std::vector<std::string> ids;
  for (const auto& [id, shop] : view.generatorControllers) ids.push_back(id);
  return ids;
}

using MarketViewTest = MarketFixture;

// The unbuilt BAKERY and the closed lanes are present from the start at level 0. A lookup that
// finds a model therefore doesn't mean the shop stands; the level tells that, and
// GetShopBuildCount counts 1 here although three shops are registered.
TEST_F(MarketViewTest, ANewGameHasTheFruitShopOneLaneAndTheParkingLot) {
  economy::MarketView& market = Start();
  EXPECT_TRUE(market.IsLoaded());
  EXPECT_DOUBLE_EQ(market.money, 200);
  EXPECT_EQ(market.gems, 20);
  EXPECT_EQ(market.evolution, 0);
  EXPECT_EQ(RegistryOrder(market), std::vector<std::string>({"FRUIT", "BAKERY", "MEAT"}));
  EXPECT_EQ(market.GetGeneratorModel("FRUIT")->level, 1);
  EXPECT_EQ(market.GetGeneratorModel("BAKERY")->level, 0);
  EXPECT_EQ(market.GetShopBuildCount(), 1);

  // Every "CHECKOUT" + n of the catalogue up to five is a lane, the fifth too.
  const auto& lanes = market.checkOutSystem.checkOutList;
  // A fatal check, because the loop and the later `lanes[0]` index into the list.
  ASSERT_EQ(lanes.size(), 5u);
  for (size_t i = 0; i < lanes.size(); ++i) {
    EXPECT_EQ(lanes[i]->id, "CHECKOUT" + std::to_string(i + 1));
    EXPECT_EQ(lanes[i]->level, i == 0 ? 1 : 0);
  }
  // Lanes live in checkOutList and must stay out of the shop registry, where the fifth would count
  // as a shop.
  EXPECT_FALSE(market.generatorControllers.Contains("CHECKOUT5"));

  ASSERT_NE(market._parkingVisualModel, nullptr);
  EXPECT_EQ(market._parkingVisualModel->level, 1);
  EXPECT_EQ(market._parkingVisualModel->LotObject().templatePath, "supermarket/parking_1");
  EXPECT_EQ(market._parkingVisualModel->LotObject().transform.position(), glm::vec3(0, 0, -14));
  ASSERT_NE(market._currentViewModel, nullptr);
  EXPECT_EQ(market._currentViewModel->templatePath, "supermarket/market/market_lvl_1");
  // Places depend on the building. Here the fruit shop stands at x 1 and the first lane at z -5;
  // in the second building the same two stand at x 2 and z -10, as the building test below
  // expects.
  EXPECT_EQ(market.GetGeneratorModel("FRUIT")->transform().position(), glm::vec3(1, 0, 10));
  EXPECT_EQ(lanes[0]->transform().position(), glm::vec3(3, 0, -5));
  ASSERT_NE(market.cameraBound1, nullptr);
  EXPECT_EQ(market.cameraBound2->position(), glm::vec3(10, 0, 40));
  // Nothing is written before the first save.
  EXPECT_FALSE(SaveExists());
}

// The price may use up the whole balance: 4.99 is refused for a price of 5, while exactly 5 is
// accepted and leaves 0. Hiring differs, since there the balance must exceed the cost.
TEST_F(MarketViewTest, ALevelUpNeedsThePriceAtMostAndSavesAtOnce) {
  economy::MarketView& market = Start();
  market.money = 4.99;  // the fruit shop's level 1 -> 2 costs its build cost 5
  EXPECT_FALSE(market.LevelUpGenerator("FRUIT", false));
  EXPECT_DOUBLE_EQ(market.money, 4.99);
  EXPECT_EQ(market.GetGeneratorModel("FRUIT")->level, 1);
  EXPECT_FALSE(SaveExists());

  market.money = 5;
  EXPECT_TRUE(market.LevelUpGenerator("FRUIT", false));
  EXPECT_DOUBLE_EQ(market.money, 0);
  EXPECT_EQ(SavedZone("FRUIT")["level"], 2);
  EXPECT_EQ(Json::parse(SaveText())["money"], 0.0);
}

TEST_F(MarketViewTest, LevellingUpFollowsTheProductAndTheLanesHaveTheirOwnPrice) {
  economy::MarketView& market = Start();
  economy::GeneratorModel& fruit = *market.GetGeneratorModel("FRUIT");
  market.money = 1e9;
  // Nine steps from level 1 reach level 10, where ProductIndex moves from 0 to 1. The fatal check
  // stops at the first refusal instead of reporting a wrong level later.
  for (int i = 0; i < 9; ++i) ASSERT_TRUE(market.LevelUpGenerator("FRUIT", false));
  EXPECT_EQ(fruit.level, 10);
  EXPECT_EQ(fruit.ProductIndex, 1);

  economy::CheckoutModel& lane = *market.checkOutSystem.checkOutList[0];
  // Price and balance are both read before the purchase, so the difference checked below is what
  // the lane itself asked for, whatever the nine fruit levels cost.
  const double price = lane.GetLevelUpPrice(1);
  const double before = market.money;
  EXPECT_TRUE(market.LevelUpGenerator("CHECKOUT1", false));
  EXPECT_EQ(lane.level, 2);
  EXPECT_DOUBLE_EQ(market.money, before - price);
  EXPECT_EQ(SavedZone("CHECKOUT1")["level"], 2);
  // Unbuilt shops and unopened lanes are built, never levelled into being.
  EXPECT_FALSE(market.LevelUpGenerator("BAKERY", false));
  EXPECT_FALSE(market.LevelUpGenerator("CHECKOUT2", false));
  EXPECT_EQ(market.GetGeneratorModel("BAKERY")->level, 0);
}

// The comparison is strict: with 60 in hand a cost of 60 is refused, and 60.5 passes. The discount
// then lowers the charge to about 48, which leaves about 12.5.
TEST_F(MarketViewTest, HiringNeedsMoreThanTheCostAndPaysTheDiscountedCost) {
  economy::MarketView& market = Start();
  economy::GeneratorModel& fruit = *market.GetGeneratorModel("FRUIT");
  market.money = 60;  // the first employee costs 60: not enough
  EXPECT_FALSE(market.BuyEmployeeToGenerator("FRUIT"));
  EXPECT_EQ(fruit.EmployeesBought, 0);
  EXPECT_FALSE(SaveExists());

  root->ReduceSalaryCost();
  market.money = 60.5;
  EXPECT_TRUE(market.BuyEmployeeToGenerator("FRUIT"));
  // The factor is computed in float and then widened, giving roughly 0.80000001 rather than 0.8.
  // On 60 that shifts the charge by about 7e-7, more than EXPECT_DOUBLE_EQ tolerates, so writing
  // 0.8 here would fail.
  EXPECT_DOUBLE_EQ(market.money, 60.5 - 60 * static_cast<double>(1.0f - 0.2f));
  EXPECT_EQ(fruit.EmployeesBought, 1);
  // EmployeesBought counts hires alone, TotalEmployees adds the one the shop starts with: 1 bought
  // gives 2 in total. There is one queue per employee, hence two queues, and the new employee sits
  // at index 1.
  EXPECT_EQ(fruit.TotalEmployees, 2);
  EXPECT_EQ(fruit._queueList.size(), 2u);
  EXPECT_TRUE(fruit.employees[1]->gameObject().activeSelf());
  EXPECT_EQ(SavedZone("FRUIT")["employeesBought"], 1);
}

TEST_F(MarketViewTest, AShopResearchSpeedsUpEveryEmployeeAtOnce) {
  economy::MarketView& market = Start();
  economy::GeneratorModel& fruit = *market.GetGeneratorModel("FRUIT");
  market.money = 149;
  EXPECT_FALSE(market.LevelUpResearch("FRUIT"));
  EXPECT_FALSE(SaveExists());
  // Exactly the sum of both research prices. The first purchase leaves 1500 and the second 0, so a
  // balance equal to the price is enough here, unlike for hiring.
  market.money = 150 + 1500;
  EXPECT_TRUE(market.LevelUpResearch("FRUIT"));
  EXPECT_EQ(fruit.researchLevel, 1);
  // The first level divides the production time by 1.25, so 2 seconds become 1.6. The check reads
  // an employee who was already at work, so the change must reach existing employees and not just
  // later hires.
  EXPECT_DOUBLE_EQ(fruit._employeeList[0]->timeToProducting, 2.0 / 1.25);
  EXPECT_EQ(SavedZone("FRUIT")["researchLevel"], 1);
  EXPECT_TRUE(market.LevelUpResearch("FRUIT"));
  EXPECT_DOUBLE_EQ(market.money, 0);
  // The large balance rules out the price as the reason for the refusal: a shop at its last
  // research level must not be charged again.
  market.money = 1e9;
  EXPECT_FALSE(market.LevelUpResearch("FRUIT"));  // both levels bought
  EXPECT_DOUBLE_EQ(market.money, 1e9);

  market.money = 250;
  // The parking lot takes research through the same call although it isn't in the shop registry;
  // its level is kept on the parking model and saved under its own zone.
  EXPECT_TRUE(market.LevelUpResearch("PARKING"));
  EXPECT_EQ(market._parkingVisualModel->researchLevel, 1);
  EXPECT_EQ(SavedZone("PARKING")["researchLevel"], 1);
}

// The office menu locks the research of a shop not built yet; bought on the
// bare record it would be charged and then dropped when the shop is built.
TEST_F(MarketViewTest, AShopNotBuiltYetCannotBeResearched) {
  economy::MarketView& market = Start();
  market.money = 1e6;
  EXPECT_FALSE(market.LevelUpResearch("BAKERY"));
  EXPECT_DOUBLE_EQ(market.money, 1e6);
  EXPECT_EQ(market.GetGeneratorModel("BAKERY")->researchLevel, 0);
  EXPECT_FALSE(SaveExists());

  // Building the bakery is the one thing that changes between the refusal above and the success
  // below, so the shop's level must be what decides. The research must also reach the save under
  // the bakery's zone.
  ASSERT_TRUE(market.BuildNextShop());
  EXPECT_TRUE(market.LevelUpResearch("BAKERY"));
  EXPECT_EQ(market.GetGeneratorModel("BAKERY")->researchLevel, 1);
  EXPECT_EQ(SavedZone("BAKERY")["researchLevel"], 1);
}

// Two amounts matter here. The balance is compared with the full cost of 800, so 799 is refused
// even with the discount active, but the charge is the discounted 640, which leaves 160.
TEST_F(MarketViewTest, OpeningALaneChargesTheDiscountedBuildCostAndPlacesItAtItsNumber) {
  economy::MarketView& market = Start();
  root->ReduceCashierCost();
  market.money = 799;
  EXPECT_FALSE(market.UpgradeCheckout("CHECKOUT2"));
  EXPECT_FALSE(SaveExists());
  market.money = 800;
  EXPECT_TRUE(market.UpgradeCheckout("CHECKOUT2"));
  EXPECT_DOUBLE_EQ(market.money, 800 - 800 * static_cast<double>(1.0f - 0.2f));
  economy::CheckoutModel& lane = *market.checkOutSystem.checkOutList[1];
  EXPECT_EQ(lane.id, "CHECKOUT2");
  EXPECT_EQ(lane.level, 1);
  // The x follows the lane's number: lane 1 stands at 3 and lane 2 at 6, with the same z in the
  // same building.
  EXPECT_EQ(lane.transform().position(), glm::vec3(6, 0, -5));
  EXPECT_EQ(SavedZone("CHECKOUT2")["level"], 1);
  // An open lane is not opened again.
  market.money = 1e6;
  EXPECT_FALSE(market.UpgradeCheckout("CHECKOUT2"));
  EXPECT_FALSE(market.UpgradeCheckout("CHECKOUT1"));
  EXPECT_DOUBLE_EQ(market.money, 1e6);
}

// Lanes 2 to 4 stay closed here, so opening the fifth must not depend on its neighbours. After
// loading, it must again be sorted in with the lanes; taken for a shop, it would appear in the
// registry and raise the shop count above 1.
TEST_F(MarketViewTest, TheFifthLaneIsALaneAfterARestart) {
  economy::MarketView& market = Start();
  market.money = 1e7;
  ASSERT_TRUE(market.UpgradeCheckout("CHECKOUT5"));
  economy::MarketView& again = Restart();
  const auto& lanes = again.checkOutSystem.checkOutList;
  ASSERT_EQ(lanes.size(), 5u);
  EXPECT_EQ(lanes[4]->id, "CHECKOUT5");
  EXPECT_EQ(lanes[4]->level, 1);
  EXPECT_EQ(lanes[1]->level, 0);
  EXPECT_FALSE(again.generatorControllers.Contains("CHECKOUT5"));
  EXPECT_EQ(again.GetShopBuildCount(), 1);
}

TEST_F(MarketViewTest, BuildingTheNextShopGrowsTheBuildingAndKeepsTheShopOrder) {
  economy::MarketView& market = Start();
  market.money = 1499;
  EXPECT_FALSE(market.BuildNextShop());
  EXPECT_FALSE(SaveExists());
  // Kept so that the replaced building can be asked whether it was destroyed. No frame runs
  // between the swap and that question.
  engine::SceneObject* oldBuilding = market._currentViewModel;

  market.money = 1500;
  EXPECT_TRUE(market.BuildNextShop());
  // Building accepts a balance equal to the price: 1499 is refused, 1500 is accepted and leaves 0.
  EXPECT_DOUBLE_EQ(market.money, 0);
  EXPECT_EQ(market.evolution, 1);
  EXPECT_EQ(market._currentViewModel->templatePath, "supermarket/market/market_lvl_2");
  // The bakery was already registered as an unbuilt record. Building it must fill that place;
  // appending the new shop would give FRUIT, MEAT, BAKERY.
  EXPECT_EQ(RegistryOrder(market), std::vector<std::string>({"FRUIT", "BAKERY", "MEAT"}));
  economy::GeneratorModel& bakery = *market.GetGeneratorModel("BAKERY");
  EXPECT_EQ(bakery.level, 1);
  EXPECT_EQ(bakery.gameObject().templatePath, "supermarket/bakery_1");
  // In the second building both shops stand at x 2, with z 10 for the first place and 20 for the
  // second. The fruit shop moved there from x 1.
  EXPECT_EQ(bakery.transform().position(), glm::vec3(2, 0, 20));
  // Everything built moved to the new building.
  EXPECT_EQ(market.GetGeneratorModel("FRUIT")->transform().position(), glm::vec3(2, 0, 10));
  EXPECT_EQ(market.checkOutSystem.checkOutList[0]->transform().position(), glm::vec3(3, 0, -10));
  EXPECT_TRUE(oldBuilding->IsDestroyed());
  const Json saved = Json::parse(SaveText());
  EXPECT_EQ(saved["evolution"], 1);
  EXPECT_EQ(saved["zones"]["BAKERY"]["level"], 1);

  market.money = 12000;
  EXPECT_TRUE(market.BuildNextShop());
  EXPECT_EQ(market.NextShopToBuild(), "");
  // With this balance a refusal can't come from the price, so it must come from the end of the
  // shop list, and evolution has to stay at 2.
  market.money = 1e12;
  EXPECT_FALSE(market.BuildNextShop());  // the last shop of the list is built
  EXPECT_EQ(market.evolution, 2);
  RunFrames(10);  // the path rescan after building runs a tenth later
}

TEST_F(MarketViewTest, BuiltShopsComeFirstInSaveOrderAndALaterShopTakesItsRecordsPlace) {
  Start();
  // The lambda runs at once: it makes the game write a real save and returns its text, so the edit
  // below starts from a complete file rather than a handwritten one.
  Json save = Json::parse([&] {
    view->money = 0;
    root->Save();
    return SaveText();
  }());
  // Put the unbuilt bakery before the fruit shop in the file.
  Json zones = Json::object();
  zones["BAKERY"] = save["zones"]["BAKERY"];
  zones["MEAT"] = save["zones"]["MEAT"];
  // Copies the remaining zones behind the two moved ones. Skipping keys already present keeps the
  // bakery and the meat shop in front.
  for (const auto& [key, value] : save["zones"].items()) {
    if (!zones.contains(key)) zones[key] = value;
  }
  save["zones"] = zones;
  save["money"] = 1e6;
  WriteSave(save.dump());
  economy::MarketView& market = Start();
  // The file lists BAKERY, MEAT, FRUIT, yet the loaded registry starts with FRUIT, because a built
  // shop goes ahead of the unbuilt ones. The unbuilt ones keep their file order among themselves.
  EXPECT_EQ(RegistryOrder(market), std::vector<std::string>({"FRUIT", "BAKERY", "MEAT"}));
  ASSERT_TRUE(market.BuildNextShop());
  EXPECT_EQ(RegistryOrder(market), std::vector<std::string>({"FRUIT", "BAKERY", "MEAT"}));
  // The save writes the registry's order.
  std::vector<std::string> fileOrder;
  // The parsed document needs a name: `items()` refers into it, and a temporary inside the
  // range-for could be gone before the loop body runs. The check also relies on Json keeping keys
  // in file order, since sorted keys would put BAKERY first.
  const Json written = Json::parse(SaveText());
  for (const auto& [key, value] : written["zones"].items()) fileOrder.push_back(key);
  EXPECT_EQ(fileOrder, std::vector<std::string>({"FRUIT", "BAKERY", "MEAT", "PARKING", "CHECKOUT1", "CHECKOUT2",
                                                 "CHECKOUT3", "CHECKOUT4", "CHECKOUT5"}));
}

TEST_F(MarketViewTest, LanesLoadAtTheirNumberWhateverTheFileOrder) {
  Start();
  view->money = 1e6;
  ASSERT_TRUE(view->UpgradeCheckout("CHECKOUT3"));
  Json save = Json::parse(SaveText());
  Json zones = Json::object();
  // Puts the third lane first in the file. Loaded in file order it would land at index 0; it has
  // to be found at index 2 with its level, and the closed second lane still at index 1.
  zones["CHECKOUT3"] = save["zones"]["CHECKOUT3"];
  for (const auto& [key, value] : save["zones"].items()) {
    if (!zones.contains(key)) zones[key] = value;
  }
  save["zones"] = zones;
  WriteSave(save.dump());
  economy::MarketView& market = Start();
  const auto& lanes = market.checkOutSystem.checkOutList;
  for (size_t i = 0; i < lanes.size(); ++i) EXPECT_EQ(lanes[i]->id, "CHECKOUT" + std::to_string(i + 1));
  EXPECT_EQ(lanes[2]->level, 1);
  EXPECT_EQ(lanes[1]->level, 0);
}

TEST_F(MarketViewTest, EverySavedValueComesBackAfterARestart) {
  economy::MarketView& market = Start();
  market.money = 1e9;
  // One level-up here and twelve in the loop take the shop from level 1 to 14, past the step at
  // 10, so the restart must also bring back the second product and its template.
  market.LevelUpGenerator("FRUIT", false);
  for (int i = 0; i < 12; ++i) market.LevelUpGenerator("FRUIT", false);
  market.BuyEmployeeToGenerator("FRUIT");
  market.LevelUpResearch("FRUIT");
  market.UpgradeCheckout("CHECKOUT2");
  market.LevelUpGenerator("CHECKOUT2", false);
  market.BuildNextShop();
  market.LevelUpResearch("PARKING");
  market.BuyEmployeeToGenerator("PARKING");
  // These three values are set after the last purchase, so none of the saves made by buying
  // contains them. They can come back only if shutting down in Restart saves too.
  market.gems = 7;
  market.moneyPending = 0.25;
  // Still 3570 seconds ahead of the clock at the restart, which by then stands at 1'700'000'030,
  // so the timer is a running one when it is loaded.
  market.finishVideoPowerUpTimer = 1'700'003'600;
  const double money = market.money;
  clock.Advance(30);

  economy::MarketView& again = Restart();
  // An offer not collected comes back as an offer, not as money.
  EXPECT_DOUBLE_EQ(again.money, money);
  EXPECT_DOUBLE_EQ(again.moneyPending, 0.25);
  EXPECT_EQ(again.gems, 7);
  EXPECT_EQ(again.evolution, 1);
  EXPECT_EQ(again.timestamp, 1'700'000'030);
  EXPECT_EQ(again.finishVideoPowerUpTimer, 1'700'003'600);
  const economy::GeneratorModel& fruit = *again.GetGeneratorModel("FRUIT");
  EXPECT_EQ(fruit.level, 14);
  EXPECT_EQ(fruit.ProductIndex, 1);
  EXPECT_EQ(fruit.EmployeesBought, 1);
  EXPECT_EQ(fruit.researchLevel, 1);
  EXPECT_EQ(fruit.gameObject().templatePath, "supermarket/fruit_2");
  EXPECT_EQ(again.GetGeneratorModel("BAKERY")->level, 1);
  EXPECT_EQ(again.checkOutSystem.checkOutList[1]->level, 2);
  EXPECT_EQ(again._parkingVisualModel->level, 2);
  EXPECT_EQ(again._parkingVisualModel->researchLevel, 1);
  EXPECT_EQ(again._currentViewModel->templatePath, "supermarket/market/market_lvl_2");
}

// For the parking lot, "hiring" means raising its level. The comparison is strict as for
// employees: 900 is refused for a cost of 900, while 1000 passes and leaves 100.
TEST_F(MarketViewTest, TheParkingUpgradeNeedsMoreThanItsCostAndRebuildsTheLot) {
  economy::MarketView& market = Start();
  economy::ParkingLot* oldLot = market._parkingVisualModel;
  market.money = 900;
  EXPECT_FALSE(market.BuyEmployeeToGenerator("PARKING"));
  EXPECT_FALSE(SaveExists());
  market.money = 1000;
  EXPECT_TRUE(market.BuyEmployeeToGenerator("PARKING"));
  EXPECT_DOUBLE_EQ(market.money, 100);
  // The model itself is replaced along with the lot object. Code that holds a parking pointer
  // across an upgrade would keep talking to the old lot, so it must fetch `_parkingVisualModel`
  // again.
  ASSERT_NE(market._parkingVisualModel, oldLot);
  EXPECT_TRUE(oldLot->LotObject().IsDestroyed());
  EXPECT_EQ(market._parkingVisualModel->level, 2);
  EXPECT_EQ(market._parkingVisualModel->LotObject().templatePath, "supermarket/parking_2");
  EXPECT_EQ(market._parkingVisualModel->LotObject().transform.position(), glm::vec3(0, 0, -14));
  EXPECT_EQ(SavedZone("PARKING")["level"], 2);
}

// Counts the calls that send a customer back to the car. The override doesn't call the base class,
// so no customer has to walk for the test.
class ReturningView : public agents::PeopleView {
 public:
  void ForceToReturnCar() override { ++returned; }
  int returned = 0;
};

TEST_F(MarketViewTest, AParkingRebuildSendsWalkingCustomersBackToTheirCars) {
  economy::MarketView& market = Start();
  using Status = agents::PeopleController::eStatus;
  std::vector<std::pair<agents::PeopleController*, ReturningView*>> customers;
  // Two customers are walking and one is queuing in a shop. The first two must be sent back once
  // each and the third left alone, since only the walkers' routes lead to or from the lot being
  // rebuilt.
  for (Status status : {Status::WAY_TO_MARKET, Status::WAY_TO_PARKING, Status::WAITING_IN_QUEUE_SHOP}) {
    engine::SceneObject& object = platform->scene().CreateObject("customer");
    auto& people = object.AddComponent<agents::PeopleController>();
    auto& walker = object.AddComponent<ReturningView>();
    people.peopleView = &walker;
    people.status = status;
    root->marketSystem->agents().AddCustomer(&people);
    customers.emplace_back(&people, &walker);
  }
  // Called directly, so neither price nor balance plays a part. No frame runs before the checks
  // either, so the statuses set above are the ones the upgrade sees.
  market.UpgradeParking();
  EXPECT_EQ(customers[0].second->returned, 1);
  EXPECT_EQ(customers[1].second->returned, 1);
  EXPECT_EQ(customers[2].second->returned, 0);
}

// A shop is unlocked once the one before it is built. The first shop is its own predecessor, and
// an unknown id falls back to FRUIT as well, so both count as unlocked; MEAT is locked because
// BAKERY still has level 0.
TEST_F(MarketViewTest, ShopOrderQuestions) {
  economy::MarketView& market = Start();
  struct Case {
    const char* id;
    const char* previous;
    bool unlocked;
  };
  for (const Case& c : std::vector<Case>{{"FRUIT", "FRUIT", true},
                                         {"BAKERY", "FRUIT", true},
                                         {"MEAT", "BAKERY", false},
                                         {"NOWHERE", "FRUIT", true}}) {
    EXPECT_EQ(market.FindPreviosShop(c.id), c.previous) << c.id;
    EXPECT_EQ(market.IsShopUnlocked(c.id), c.unlocked) << c.id;
  }
  // Only a shop not built yet counts as one to build.
  market.money = 1499;
  EXPECT_FALSE(market.CanBuildNewShop());
  // The price asked about moves with the next unbuilt shop: 1500 for the bakery, then 12000 once
  // it stands.
  market.money = 1500;
  EXPECT_TRUE(market.CanBuildNewShop());
  ASSERT_TRUE(market.BuildNextShop());
  market.money = 11999;
  EXPECT_FALSE(market.CanBuildNewShop());
  market.money = 12000;
  EXPECT_TRUE(market.CanBuildNewShop());
  EXPECT_EQ(market.GetShopBuildCount(), 2);
}

TEST_F(MarketViewTest, OfflineProductionCountsWholeMinutesOfTheBuiltShops) {
  economy::MarketView& market = Start();
  const double profits = market.CalculateProfits();
  // Just one shop is built, so the market's total has to equal that shop's own production. The
  // unbuilt shops must add nothing.
  EXPECT_DOUBLE_EQ(profits, market.GetGeneratorModel("FRUIT")->TotalProductionPerMinute());
  EXPECT_GT(profits, 0);
  struct Case {
    int start;
    int end;
    double minutes;
  };
  // Seconds are cut down to whole minutes: 119 seconds pay for 1 minute and 59 pay nothing. An end
  // before the start, as with 200 and 100, yields zero rather than a negative amount.
  for (const Case& c :
       std::vector<Case>{{0, 59, 0}, {0, 60, 1}, {0, 119, 1}, {100, 100, 0}, {200, 100, 0}, {0, 3600, 60}}) {
    EXPECT_DOUBLE_EQ(market.SimulateMarketProduction(c.start, c.end), profits * c.minutes) << c.start << " " << c.end;
  }
}

TEST_F(MarketViewTest, ReplacingAShopKeepsItsHiresQueuesAndPlaceInTheRegistry) {
  economy::MarketView& market = Start();
  market.money = 1e6;
  for (int i = 0; i < 10; ++i) market.LevelUpGenerator("FRUIT", false);
  market.BuyEmployeeToGenerator("FRUIT");
  economy::GeneratorModel* old = market.GetGeneratorModel("FRUIT");
  agents::PeopleController queued;
  // Index 1 is the queue that came with the hire, so the replacement must recreate the hired
  // employee's queue as well as carry its customer over. The customer is compared by address
  // alone.
  old->AddPeopleToQueue(&queued, 1);

  // Replaces the shop's object and model, unlike an ordinary level-up, so the old pointer is stale
  // and the shop is looked up again by id.
  ASSERT_TRUE(market.UpgradeShop("FRUIT"));
  economy::GeneratorModel* shop = market.GetGeneratorModel("FRUIT");
  ASSERT_NE(shop, old);
  EXPECT_EQ(shop->gameObject().templatePath, "supermarket/fruit_2");
  EXPECT_EQ(shop->level, 11);
  EXPECT_EQ(shop->EmployeesBought, 1);
  EXPECT_EQ(shop->GetFirstCustomer(1), &queued);
  EXPECT_TRUE(old->gameObject().IsDestroyed());
  EXPECT_EQ(RegistryOrder(market).front(), "FRUIT");
}

// The broken template must not cost the player the lane. It loads with its saved level on an
// object named after its id, and the save still holds level 1 afterwards.
TEST_F(MarketViewTest, AMissingTemplateKeepsTheZoneAndItsProgress) {
  economy::MarketView& market = Start();
  market.money = 1e6;
  // From the next start on, the second lane's template family has no files.
  zones[4]["_visual_prefab"] = "missing_lane";
  WriteAssets();
  ASSERT_TRUE(market.UpgradeCheckout("CHECKOUT2"));
  economy::MarketView& again = Restart();
  const economy::CheckoutModel& lane = *again.checkOutSystem.checkOutList[1];
  EXPECT_EQ(lane.level, 1);
  EXPECT_EQ(lane.gameObject().name, "CHECKOUT2");
  EXPECT_EQ(SavedZone("CHECKOUT2")["level"], 1);
}

TEST_F(MarketViewTest, NothingIsSavedWhenTheMarketNeverLoaded) {
  Start();
  view->money = 1234;
  root->Save();
  // Taken while the market is still whole, to be compared as text at the end. Any field a failed
  // start-up overwrote would show.
  const std::string good = SaveText();
  platform.reset();
  zones[0].erase("_build_cost");  // a broken catalogue stops the start-up
  WriteAssets();
  platform = std::make_unique<engine::Engine>(engine::EngineConfig{
      .assetsFolder = (folder / "assets").string(), .dataFolder = (folder / "data").string(), .clock = &clock});
  RegisterTemplates(*platform);
  EXPECT_THROW(game::GameScene::Load(*platform), core::ContentError);
  // Load has thrown, so the engine is running without a loaded market. Quitting is a moment when
  // the game would normally save, and writing now would replace good progress with an unfinished
  // state.
  platform->NotifyQuit();
  EXPECT_EQ(SaveText(), good);
}

}  // namespace
}  // namespace economy_test

namespace economy_test {
namespace {

// The shipped game, with its real templates, cars and customers.
class ShippedMarketTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Process id and test name together give each test its own data folder, so parallel runs don't
    // share a save. Leftovers of an earlier run are removed, because an old save would change the
    // starting state.
    folder = fs::temp_directory_path() / ("shopfront_shipped_" + std::to_string(::getpid()) + "_" +
                                          ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(folder);
    platform = std::make_unique<engine::Engine>(
        engine::EngineConfig{.assetsFolder = SHOPFRONT_ASSETS_DIR, .dataFolder = folder.string(), .clock = &clock});
    root = &game::GameScene::Load(*platform);
  }
  void TearDown() override {
    // The engine goes first, since the folder about to be deleted is its data folder.
    platform.reset();
    fs::remove_all(folder);
  }
  // Runs the game in steps of a sixtieth of a second without waiting: 25 seconds are 1500 ticks. A
  // fraction of a tick is dropped.
  void RunSeconds(double seconds) {
    for (int i = 0; i < static_cast<int>(seconds * 60); ++i) platform->Tick(1.0f / 60.0f);
  }

  fs::path folder;
  // Declared before the engine, which holds a pointer to it. Members are destroyed in reverse
  // order, so the clock outlives the engine.
  engine::ManualClock clock{1'700'000'000};
  std::unique_ptr<engine::Engine> platform;
  game::GamePlaySytem* root = nullptr;
};

TEST_F(ShippedMarketTest, AParkingUpgradeKeepsParkedCarsAndRemovesTheCarsOnTheWay) {
  using Phase = agents::CarMovementView::Phase;
  RunSeconds(25);
  game::MarketSystem& market = *root->marketSystem;
  ASSERT_FALSE(market.agents().Cars().empty());
  size_t parked = 0;
  for (agents::CarController* car : market.agents().Cars()) {
    parked += car->gameObject().GetComponent<agents::CarMovementView>()->currentPhase == Phase::Parked ? 1 : 0;
  }
  // Without a parked car the comparison below would be 0 against 0 and prove nothing.
  ASSERT_GT(parked, 0u);
  market.View()->money = 1e6;
  ASSERT_TRUE(market.View()->BuyEmployeeToGenerator("PARKING"));
  EXPECT_EQ(market.View()->_parkingVisualModel->level, 2);
  size_t parkedAfter = 0;
  for (agents::CarController* car : market.agents().Cars()) {
    const Phase phase = car->gameObject().GetComponent<agents::CarMovementView>()->currentPhase;
    // The allowed phases are those of a car at its parking space, or none. A car still driving
    // would follow a route to the replaced lot, so none may be left in the list. Equal counts then
    // show that the parked ones were kept.
    EXPECT_TRUE(phase == Phase::Parked || phase == Phase::ParkingIn || phase == Phase::ParkingOut ||
                phase == Phase::None)
        << static_cast<int>(phase);
    parkedAfter += phase == Phase::Parked ? 1 : 0;
  }
  EXPECT_EQ(parkedAfter, parked);
  // The market goes on: cars keep coming and customers keep paying.
  const long long served = market.statistics().customersServed;
  RunSeconds(40);
  EXPECT_GT(market.statistics().customersServed, served);
}

}  // namespace
}  // namespace economy_test

namespace economy_test {
namespace {

// Whether the standing shop wears the fittings of the template at `path`
// (the badge's text aside, which the game writes).
testing::AssertionResult Wears(engine::Engine& platform, const engine::SceneObject& shop, const std::string& path) {
  const engine::TemplateNode* dressed = platform.resources().LoadTemplate(path);
  if (!dressed) return testing::AssertionFailure() << "no template " << path;
  for (const engine::TemplateNode& part : dressed->children) {
    const engine::Transform* live = shop.transform.Find(part.name);
    if (!live) return testing::AssertionFailure() << "no " << part.name;
    if (live->localPosition() != part.position) return testing::AssertionFailure() << part.name << " stands elsewhere";
    if (!part.include.empty() || part.props.contains("role")) continue;
    const auto& looks = live->gameObject().looks;
    if (looks.size() != part.looks.size()) return testing::AssertionFailure() << part.name << " has other looks";
    for (size_t i = 0; i < looks.size(); ++i) {
      const engine::Look &a = looks[i], &b = part.looks[i];
      if (a.shape != b.shape || a.size != b.size || a.offset != b.offset || a.color != b.color ||
          (a.text != b.text && part.name != economy::ShopLevelLook::kBadge)) {
        return testing::AssertionFailure() << part.name << " look " << i << " differs";
      }
    }
  }
  return testing::AssertionSuccess();
}

// A missing part reads as 0, so the closing checks for a scale of 1 also fail when the part is
// gone. Only x is read.
float ScaleOf(const engine::SceneObject& shop, const char* part) {
  const engine::Transform* found = shop.transform.Find(part);
  return found ? found->localScale().x : 0.0f;
}

TEST_F(ShippedMarketTest, ALevelUpShowsAtOnceOnTheShopsBadgeLookPopAndSparkles) {
  economy::MarketView& market = *root->marketSystem->View();
  economy::GeneratorModel& fruit = *market.GetGeneratorModel("FRUIT");
  engine::SceneObject& shop = fruit.gameObject();
  EXPECT_EQ(economy::ShopLevelLook::BadgeText(shop), "1");
  const auto* sparkles = shop.transform.Find(economy::ShopLevelLook::kSparkles);
  ASSERT_NE(sparkles, nullptr);
  const auto* effect = sparkles->gameObject().GetComponent<engine::ParticleEffect>();
  ASSERT_NE(effect, nullptr);
  EXPECT_EQ(effect->effect, "sparkle");

  market.money = 1e9;
  for (int level = 2; level <= 10; ++level) {
    ASSERT_TRUE(market.LevelUpGenerator("FRUIT", false));
    EXPECT_EQ(economy::ShopLevelLook::BadgeText(shop), std::to_string(level)) << "without waiting for a restart";
  }
  // Levels 2 to 10 are nine steps, so the effect plays once per level-up. The pointer was taken
  // before the first one, so the sparkles must also survive the change of look at level 10.
  EXPECT_EQ(effect->playCount, 9);
  EXPECT_TRUE(effect->playing);
  // Level 10 brings the second product, and the shop shows it at once, on
  // the same object and model the menus and customers hold.
  EXPECT_TRUE(Wears(*platform, shop, "supermarket/fruit_2"));
  EXPECT_EQ(market.GetGeneratorModel("FRUIT"), &fruit);

  // The pop grows the sign, swings back and leaves it as it was.
  float largest = 0.0f, smallest = 2.0f;
  for (int frame = 0; frame < 60; ++frame) {
    platform->Tick(1.0f / 60.0f);
    largest = std::max(largest, ScaleOf(shop, "sign"));
    smallest = std::min(smallest, ScaleOf(shop, "sign"));
  }
  EXPECT_GT(largest, 1.05f);
  EXPECT_LT(smallest, 1.0f);
  EXPECT_FLOAT_EQ(ScaleOf(shop, "sign"), 1.0f);
  EXPECT_FLOAT_EQ(ScaleOf(shop, economy::ShopLevelLook::kBadge), 1.0f);
  // Where customers queue and employees stand does not move with it.
  EXPECT_EQ(shop.transform.localScale(), glm::vec3(1.0f));

  // The third product adds side shelves, which customers walk round.
  while (fruit.level < 25) ASSERT_TRUE(market.LevelUpGenerator("FRUIT", false));
  EXPECT_TRUE(Wears(*platform, shop, "supermarket/fruit_3"));
  const engine::Transform* shelf = shop.transform.Find("side_shelf_left");
  ASSERT_NE(shelf, nullptr);
  // No frame has run since the last level-up, so the path grid must already know the new shelf. If
  // it came later, customers could be routed through it meanwhile.
  EXPECT_FALSE(platform->pathfinding().grid().IsWalkable(platform->pathfinding().grid().CellAt(shelf->position())));

  // The next start shows the same shop and the saved level.
  platform.reset();
  platform = std::make_unique<engine::Engine>(
      engine::EngineConfig{.assetsFolder = SHOPFRONT_ASSETS_DIR, .dataFolder = folder.string(), .clock = &clock});
  root = &game::GameScene::Load(*platform);
  const engine::SceneObject& again = root->marketSystem->View()->GetGeneratorModel("FRUIT")->gameObject();
  EXPECT_EQ(economy::ShopLevelLook::BadgeText(again), "25");
  EXPECT_TRUE(Wears(*platform, again, "supermarket/fruit_3"));
}

}  // namespace
}  // namespace economy_test
