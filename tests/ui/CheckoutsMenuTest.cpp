/*
 * Runs the shipped game and checks the checkouts menu against the market behind it: which lane
 * rows show, their texts and prices, when their buttons can be pressed, and what a click changes
 * in the market, the save file and the world. A test calls Start or StartFrom first and then Open;
 * money is set directly on the market, and a frame must pass before the buttons follow it. Clicks
 * go through the same handler as a tap, so a button that cannot be pressed refuses them.
 */
#include "ui/CheckoutsMenu.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

#include "core/MarketConfigurationStaticModel.h"
#include "economy/CheckoutModel.h"
#include "economy/GeneratorModel.h"
#include "economy/MarketView.h"
#include "engine/Engine.h"
#include "engine/ManualClock.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiCanvasGroup.h"
#include "engine/ui/UiObject.h"
#include "engine/ui/UiText.h"
#include "game/GamePlaySytem.h"
#include "game/GameScene.h"
#include "game/MarketSystem.h"
#include "ui/ButtonPriceReactive.h"
#include "ui/CheckoutHireSlot.h"
#include "ui/CheckoutUpgradeSlot.h"
#include "ui/MarketButton.h"
#include "ui/UISystem.h"

namespace {

namespace fs = std::filesystem;

constexpr float kFrame = 1.0f / 60.0f;

// The game from the shipped assets and a fresh data folder (a new game:
// lane 1 open at level 1, lane 2 for 1,500, lane 3 waiting for the bakery),
// with the checkouts menu opened as a tap on a lane opens it.
class CheckoutsMenuTest : public ::testing::Test {
 protected:
  // Prepares the folder but does not start the game, so that a test can first put a save file in
  // it.
  void SetUp() override {
    dataFolder =
        fs::temp_directory_path() /
        ("shopfront_checkouts_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    fs::remove_all(dataFolder);
    fs::create_directories(dataFolder);
  }
  void TearDown() override {
    // The engine is destroyed before the folder it was given is deleted.
    platform.reset();
    fs::remove_all(dataFolder);
  }

  void Start() {
    platform = std::make_unique<engine::Engine>(
        engine::EngineConfig{.assetsFolder = SHOPFRONT_ASSETS_DIR, .dataFolder = dataFolder.string(), .clock = &clock});
    game::GamePlaySytem& root = game::GameScene::Load(*platform);
    market = root.marketSystem->View();
    // Read after the scene is loaded, and checked, since the pointers set here are used unchecked
    // by the helpers below.
    uiSystem = ui::UISystem::instance;
    ASSERT_NE(uiSystem, nullptr);
    menu = uiSystem->checkoutsMenu();
    ASSERT_NE(menu, nullptr);
    RunFrames(60);  // past the intro's main menu
  }
  void StartFrom(const fs::path& save) {
    // The save must be in place, under the name SavedZone also reads, before Start loads the game.
    fs::copy_file(save, dataFolder / "SaveSave.bytes", fs::copy_options::overwrite_existing);
    Start();
  }

  void Open() {
    uiSystem->ShowCashierMenu();
    // One second of frames, enough for the rows to finish fading in.
    RunFrames(60);
  }
  void RunFrames(int count) {
    for (int i = 0; i < count; ++i) platform->Tick(kFrame);
  }

  // Lanes count from 1 and rows from 0, so lane 1 is index 0. The lane is not checked; it must lie
  // between 1 and maxCashiers.
  ui::CheckoutUpgradeSlot& Row(int lane) const { return *menu->upgradeSlots()[lane - 1]; }
  static bool Shown(const ui::CheckoutUpgradeSlot& row) { return row.object().activeSelf(); }
  bool HireShown() const { return menu->hireSlot().object().activeSelf(); }
  static std::string Text(const engine::ui::UiObject& row, const char* path) {
    const engine::ui::UiObject* part = row.Find(path);
    const engine::ui::UiText* label = part ? part->GetComponent<engine::ui::UiText>() : nullptr;
    // A missing part or label gives a text that names the path, so the comparison fails with a
    // readable message instead of a crash.
    return label ? label->text : std::string("(no text at ") + path + ")";
  }
  static float Alpha(const engine::ui::UiObject& row) { return row.GetComponent<engine::ui::UiCanvasGroup>()->alpha; }
  // A tap's click as the button takes it: refused while it cannot be pressed.
  static void Click(engine::ui::UiObject& button) { button.GetComponent<ui::MarketButton>()->OnClickDetected(); }
  engine::ui::UiObject& Button(const std::string& name) const {
    engine::ui::UiObject* found = menu->root().FindDescendant(name);
    EXPECT_NE(found, nullptr) << name;
    return *found;
  }

  // Reads the file from disk on each call, so it shows what was really saved and not what is in
  // memory. A zone that is not there comes back as null, which equals no level, while a missing
  // file makes the parse throw.
  nlohmann::json SavedZone(const std::string& zone) const {
    std::ifstream in(dataFolder / "SaveSave.bytes", std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return nlohmann::json::parse(text.str())["zones"][zone];
  }

  fs::path dataFolder;
  engine::ManualClock clock{1'700'000'000};
  std::unique_ptr<engine::Engine> platform;
  // These three point to objects of the running game. They are null until Start and not owned
  // here.
  economy::MarketView* market = nullptr;
  ui::UISystem* uiSystem = nullptr;
  ui::CheckoutsMenu* menu = nullptr;
};

TEST_F(CheckoutsMenuTest, ANewGameShowsItsOneLaneAndTheRowThatOpensTheSecond) {
  Start();
  Open();
  // There is a row for each possible lane from the start; lanes not yet open are hidden, not
  // missing.
  ASSERT_EQ(menu->upgradeSlots().size(), static_cast<size_t>(core::MarketConfigurationStaticModel::maxCashiers));
  EXPECT_TRUE(Shown(Row(1)));
  for (int lane = 2; lane <= core::MarketConfigurationStaticModel::maxCashiers; ++lane) EXPECT_FALSE(Shown(Row(lane)));
  EXPECT_EQ(Text(Row(1).object(), "Index/Label"), "1");
  EXPECT_EQ(Text(Row(1).object(), "Level"), "Level 1");
  EXPECT_EQ(Text(Row(1).object(), "SpeedArea/Speed"), "8.0/min");
  EXPECT_EQ(Text(Row(1).object(), "Queue/Length"), "0");
  // The argument is the level the lane has now, so this is the price of going from level 1 to 2.
  EXPECT_EQ(Row(1).button().price(), market->GetCheckoutModel("CHECKOUT1")->GetLevelUpPrice(1));
  EXPECT_FALSE(Row(1).button().isMaxMode());
  EXPECT_EQ(menu->totalCashiersLabel().text, "Checkouts 1 of 5");
  // The row shows the rate with one decimal, the total as a whole number.
  EXPECT_EQ(menu->clientsPerMinuteLabel().text, "8/min");

  ASSERT_TRUE(HireShown());
  EXPECT_EQ(menu->hireSlot().model().id, "CHECKOUT2");
  EXPECT_EQ(menu->hireSlot().button().price(), 1500.0);
  EXPECT_EQ(menu->hireSlot().description().text, "Open a new checkout lane");
  EXPECT_EQ(Text(menu->hireSlot().object(), "Title"), "Checkout 2");
  // Tells whether the shop the lane waits for is built; whether the money is enough is a separate
  // matter.
  EXPECT_TRUE(menu->hireSlot().reachRequirement);
  // The list holds the visible rows in order from the top, with the hire row last.
  ASSERT_EQ(menu->animatedSlots().size(), 2u);
  EXPECT_EQ(menu->animatedSlots()[0], &Row(1).object());
  EXPECT_EQ(menu->animatedSlots()[1], &menu->hireSlot().object());
  EXPECT_FLOAT_EQ(Alpha(Row(1).object()), 1.0f) << "faded in by the show animation";
  EXPECT_FLOAT_EQ(Alpha(menu->hireSlot().object()), 1.0f);
}

TEST_F(CheckoutsMenuTest, PopulatingAgainMakesNoNewRows) {
  Start();
  Open();
  // The parent of the first row holds the rows, so its child count would grow if Populate made new
  // ones.
  engine::ui::UiObject& lanes = *Row(1).object().parent();
  const size_t rows = lanes.children().size();
  menu->Populate();
  menu->Populate();
  EXPECT_EQ(lanes.children().size(), rows);
  EXPECT_EQ(menu->upgradeSlots().size(), static_cast<size_t>(core::MarketConfigurationStaticModel::maxCashiers));
}

// Lane 3 needs the bakery: once lanes 1 and 2 are open the row names the
// bakery and cannot be pressed, whatever the money; the bakery built, it
// opens lane 3.
TEST_F(CheckoutsMenuTest, TheHireRowNamesTheShopTheNextLaneWaitsForUntilItIsBuilt) {
  Start();
  market->money = 1500;
  ASSERT_TRUE(market->UpgradeCheckout("CHECKOUT2"));
  // Far more than the 6,000 asked, so the missing bakery is the only reason left for the refusal
  // below.
  market->money = 1e9;
  Open();
  ASSERT_TRUE(HireShown());
  EXPECT_EQ(menu->totalCashiersLabel().text, "Checkouts 2 of 5");
  EXPECT_EQ(menu->hireSlot().model().id, "CHECKOUT3");
  EXPECT_FALSE(menu->hireSlot().reachRequirement);
  EXPECT_EQ(menu->hireSlot().description().text, "Build the bakery first");
  EXPECT_EQ(menu->hireSlot().button().price(), 6000.0);
  EXPECT_FALSE(menu->hireSlot().IsPressable());
  EXPECT_EQ(Text(menu->hireSlot().object(), "Title"), "Checkout 3");
  EXPECT_TRUE(menu->hireSlot().object().Find("Lock/Locked")->activeSelf()) << "a padlock, not a green button";
  EXPECT_EQ(Text(menu->hireSlot().object(), "Lock/Locked/Price"), "6,000");
  Click(Button("HireCheckoutButton"));
  EXPECT_EQ(market->GetCheckoutModel("CHECKOUT3")->level, 0) << "a click on the row does nothing";

  ASSERT_EQ(market->NextShopToBuild(), "BAKERY");
  ASSERT_TRUE(market->BuildNextShop());
  // The shop was built straight through the market, so the menu is refreshed by hand. The texts
  // and the padlock change in this call; the button is checked after the next frame.
  menu->RefreshData(true);
  EXPECT_EQ(menu->totalCashiersLabel().text, "Checkouts 2 of 5");
  EXPECT_TRUE(menu->hireSlot().reachRequirement);
  EXPECT_EQ(menu->hireSlot().description().text, "Open a new checkout lane");
  EXPECT_FALSE(menu->hireSlot().object().Find("Lock/Locked")->activeSelf());
  RunFrames(1);
  EXPECT_TRUE(menu->hireSlot().IsPressable());
  Click(Button("HireCheckoutButton"));
  EXPECT_EQ(market->GetCheckoutModel("CHECKOUT3")->level, 1);
}

TEST_F(CheckoutsMenuTest, TheNotMetRowNamesTheShopInGerman) {
  Start();
  // Set before the menu opens, so that its rows are filled in the new language.
  platform->localization().SetLanguage("de");
  market->money = 1500;
  ASSERT_TRUE(market->UpgradeCheckout("CHECKOUT2"));
  Open();
  EXPECT_EQ(menu->hireSlot().description().text, "Zuerst Bäckerei bauen");
  EXPECT_EQ(menu->totalCashiersLabel().text, "Kassen 2 von 5");
  EXPECT_EQ(Text(Row(1).object(), "Level"), "Stufe 1");
}

// The largest market: every lane open at its last level, and no lane left
// to open.
TEST_F(CheckoutsMenuTest, LanesAtTheirLastLevelShowMaximumAndTheHireRowGoesWhenNoLaneIsLeft) {
  // A stored save is used here because getting there by play would need every lane bought and
  // upgraded to its last level.
  StartFrom(fs::path(SHOPFRONT_TESTS_DIR) / ".." / "bench" / "data" / "largest_market" / "SaveSave.bytes");
  Open();
  const int lanes = core::MarketConfigurationStaticModel::maxCashiers;
  for (int lane = 1; lane <= lanes; ++lane) {
    SCOPED_TRACE(lane);
    const economy::CheckoutModel& model = *market->checkOutSystem.checkOutList[lane - 1];
    ASSERT_EQ(model.level, model.MaxLevel);
    EXPECT_TRUE(Shown(Row(lane)));
    EXPECT_TRUE(Row(lane).button().isMaxMode());
    // Being at the last level switches the button off by itself, apart from the check against the
    // money.
    EXPECT_FALSE(Row(lane).button().interactable()) << "whatever the money";
    EXPECT_EQ(Text(Row(lane).object(), "Index/Label"), std::to_string(lane));
  }
  EXPECT_FALSE(HireShown());
  // With the hire row hidden, only the lane rows are left to animate.
  EXPECT_EQ(menu->animatedSlots().size(), static_cast<size_t>(lanes));
  const std::string before = market->GetCheckoutModel("CHECKOUT1")->id;
  // No frame runs between this reading and the comparison, so only the click could change the
  // money.
  const double money = market->money;
  Click(Button("UpgradeCheckout1Button"));
  EXPECT_EQ(market->money, money);
  EXPECT_EQ(market->GetCheckoutModel("CHECKOUT1")->level, market->GetCheckoutModel("CHECKOUT1")->MaxLevel);
}

TEST_F(CheckoutsMenuTest, TheClientsTotalIsTheLanesSumRoundedDown) {
  Start();
  market->money = 1500;
  ASSERT_TRUE(market->UpgradeCheckout("CHECKOUT2"));
  Open();
  const float sum = static_cast<float>(market->GetCheckoutModel("CHECKOUT1")->GetCurrentProduction() +
                                       market->GetCheckoutModel("CHECKOUT2")->GetCurrentProduction());
  market->money = 1e9;
  float raised = sum;
  // Upgrades lane 1 until the total has a fraction, nine times at most. With a whole total,
  // rounding down and rounding to the nearest would look the same. The frame before each click
  // lets the button follow the money.
  for (int level = 2; level <= 10 && raised == std::floor(raised); ++level) {
    RunFrames(1);
    Click(Button("UpgradeCheckout1Button"));
    raised = static_cast<float>(market->GetCheckoutModel("CHECKOUT1")->GetCurrentProduction() +
                                market->GetCheckoutModel("CHECKOUT2")->GetCurrentProduction());
  }
  ASSERT_NE(raised, std::floor(raised)) << "a total with a fraction, to see it dropped";
  EXPECT_GT(raised, sum);
  // Rounded down, so a total of 17.6 would read 17/min.
  EXPECT_EQ(menu->clientsPerMinuteLabel().text, std::to_string(static_cast<long long>(std::floor(raised))) + "/min");
}

// Every frame the buttons follow the money: pressable at exactly the
// price, not a cent below.
TEST_F(CheckoutsMenuTest, ButtonsArePressableFromExactlyTheirPrice) {
  Start();
  Open();
  const double upgrade = market->GetCheckoutModel("CHECKOUT1")->GetLevelUpPrice(1);
  struct Case {
    const char* what;
    double money;
    bool upgradable;
    bool hireable;
  };
  // The money rises past both prices and then falls below them, so the buttons are seen to turn
  // off as well as on. The order relies on the upgrade costing less than 1,499.99.
  const Case cases[] = {
      {"nothing", 0.0, false, false},
      {"a cent short of the upgrade", upgrade - 0.01, false, false},
      {"exactly the upgrade", upgrade, true, false},
      {"a cent short of the lane", 1499.99, true, false},
      {"exactly the lane", 1500.0, true, true},
      {"back below both", upgrade - 1.0, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    market->money = c.money;
    RunFrames(1);
    EXPECT_EQ(Row(1).button().interactable(), c.upgradable);
    // The row and the button component found by name must agree, as the click goes to the latter.
    EXPECT_EQ(Button("UpgradeCheckout1Button").GetComponent<ui::MarketButton>()->interactable(), c.upgradable);
    EXPECT_EQ(menu->hireSlot().IsPressable(), c.hireable);
  }
}

TEST_F(CheckoutsMenuTest, AnUpgradeLevelsTheLaneChargesAndSavesAtOnce) {
  Start();
  Open();
  economy::CheckoutModel& lane = *market->GetCheckoutModel("CHECKOUT1");
  const double price = lane.GetLevelUpPrice(1);
  // The 10 on top makes the amount charged visible: exactly 10 must be left.
  market->money = price + 10;
  RunFrames(1);
  Click(Button("UpgradeCheckout1Button"));
  EXPECT_EQ(lane.level, 2);
  EXPECT_DOUBLE_EQ(market->money, 10.0);
  // No frame has run since the click, so the save was written within it.
  EXPECT_EQ(SavedZone("CHECKOUT1")["level"], 2);
  EXPECT_EQ(Text(Row(1).object(), "Level"), "Level 2");
  EXPECT_EQ(Row(1).button().price(), lane.GetLevelUpPrice(2));
  // The button still shows its state from before the purchase until a frame compares the 10 left
  // with the new price.
  RunFrames(1);
  EXPECT_FALSE(Row(1).button().interactable()) << "10 left";
  Click(Button("UpgradeCheckout1Button"));
  EXPECT_EQ(lane.level, 2) << "a refused click buys nothing";
}

// The lane opens in the world at once and its row shows at full alpha
// without waiting for a fade; reopening the menu keeps every button alive.
TEST_F(CheckoutsMenuTest, HiringOpensTheLaneInTheWorldAndShowsItsRowAtOnce) {
  Start();
  Open();
  market->money = 1500;
  RunFrames(1);
  Click(Button("HireCheckoutButton"));
  economy::CheckoutModel* lane = market->GetCheckoutModel("CHECKOUT2");
  ASSERT_NE(lane, nullptr);
  EXPECT_EQ(lane->level, 1);
  // The market's list is in lane order from 0, so the second lane sits at index 1.
  EXPECT_EQ(market->checkOutSystem.checkOutList[1], lane);
  EXPECT_TRUE(lane->gameObject().activeInHierarchy()) << "the lane stands in the market";
  EXPECT_DOUBLE_EQ(market->money, 0.0);
  EXPECT_EQ(SavedZone("CHECKOUT2")["level"], 1);
  ASSERT_TRUE(Shown(Row(2)));
  // Checked with no frame since the click, so a row still waiting for a fade would show a lower
  // alpha.
  EXPECT_FLOAT_EQ(Alpha(Row(2).object()), 1.0f);
  EXPECT_EQ(Text(Row(2).object(), "Index/Label"), "2");
  EXPECT_EQ(menu->totalCashiersLabel().text, "Checkouts 2 of 5");
  // The hire row has already moved on to lane 3, which waits for the bakery.
  EXPECT_EQ(menu->hireSlot().description().text, "Build the bakery first");

  // A tap on a lane while the menu is open opens it afresh.
  uiSystem->ShowCashierMenu();
  // Time for the open menu to be shown again in full. It is done twice, so that what one reopening
  // leaves behind meets another.
  RunFrames(60);
  uiSystem->ShowCashierMenu();
  RunFrames(60);
  ASSERT_EQ(uiSystem->CurrentMenu(), menu);
  market->money = 1e6;
  RunFrames(1);
  // Looks the button up again by name and uses it, which shows that the row of the newly hired
  // lane survived both reopenings.
  Click(Button("UpgradeCheckout2Button"));
  EXPECT_EQ(lane->level, 2);
}

TEST_F(CheckoutsMenuTest, ClosingSlidesTheRowsOutAndReopeningFadesThemBackIn) {
  Start();
  Open();
  ASSERT_FLOAT_EQ(Alpha(Row(1).object()), 1.0f);
  menu->BackButton->onClick.Emit();
  RunFrames(60);
  EXPECT_FALSE(menu->root().activeSelf());
  // Closing leaves the rows invisible, and from there the next opening fades them in.
  EXPECT_FLOAT_EQ(Alpha(Row(1).object()), 0.0f);
  uiSystem->ShowCashierMenu();
  // Six frames are 0.1 s, early enough to catch the row before its fade is done.
  RunFrames(6);  // the menu turns on; its rows wait for their fade
  EXPECT_LT(Alpha(Row(1).object()), 1.0f);
  RunFrames(60);
  EXPECT_TRUE(Shown(Row(1)));
  EXPECT_FLOAT_EQ(Alpha(Row(1).object()), 1.0f);
  EXPECT_FLOAT_EQ(Alpha(menu->hireSlot().object()), 1.0f);
}

}  // namespace
