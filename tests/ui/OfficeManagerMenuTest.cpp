#include "ui/OfficeManagerMenu.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "core/GeneratorStaticModel.h"
#include "economy/GeneratorModel.h"
#include "economy/MarketView.h"
#include "engine/Engine.h"
#include "engine/ManualClock.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiCanvas.h"
#include "engine/ui/UiCanvasGroup.h"
#include "engine/ui/UiObject.h"
#include "engine/ui/UiPanel.h"
#include "engine/ui/UiText.h"
#include "engine/ui/UiToggle.h"
#include "game/GamePlaySytem.h"
#include "game/GameScene.h"
#include "game/MarketSystem.h"
#include "ui/ButtonPriceReactive.h"
#include "ui/CheckoutsMenu.h"
#include "ui/MarketButton.h"
#include "ui/MarketToggleButton.h"
#include "ui/OfficeManagerBuildingsTab.h"
#include "ui/OfficeManagerResearchDisplayer.h"
#include "ui/OfficeManagerResearchesTab.h"
#include "ui/OfficeManagerShopBuilder.h"
#include "ui/OfficeManagerStatsTab.h"
#include "ui/TextLocalize.h"
#include "ui/UISystem.h"

namespace {

using Tab = ui::OfficeManagerMenu::Tab;
constexpr float kFrame = 1.0f / 60.0f;

// The whole game on a new save (or a copy of a saved one), with the office
// opened the way a tap on the office opens it.
class OfficeManagerMenuTest : public ::testing::Test {
 protected:
  void SetUp() override { Start(""); }
  void TearDown() override {
    platform.reset();
    std::filesystem::remove_all(dataFolder);
  }

  void Start(const std::string& saveFolder) {
    platform.reset();
    dataFolder = std::filesystem::temp_directory_path() /
                 ("shopfront_office_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    std::filesystem::remove_all(dataFolder);
    std::filesystem::create_directories(dataFolder);
    if (!saveFolder.empty()) std::filesystem::copy(saveFolder, dataFolder);
    platform = std::make_unique<engine::Engine>(
        engine::EngineConfig{.assetsFolder = SHOPFRONT_ASSETS_DIR, .dataFolder = dataFolder.string(), .clock = &clock});
    root = &game::GameScene::Load(*platform);
    RunFrames(45);  // the main menu is up and the welcome offer is past
  }

  economy::MarketView& market() const { return *root->marketSystem->View(); }
  ui::UISystem& uiSystem() const { return *root->_UISytem; }
  ui::OfficeManagerMenu& menu() const { return *uiSystem().officeManagerMenu(); }
  ui::OfficeManagerResearchesTab& researches() const { return menu().researchesTab(); }

  void RunFrames(int frames) {
    for (int i = 0; i < frames; ++i) platform->Tick(kFrame);
  }
  void Open() {
    uiSystem().ShowOfficeManagerMenu();
    RunFrames(30);  // waited, animated, open
  }
  void Close() {
    menu().BackButton->onClick.Emit();
    RunFrames(30);
  }
  void ShowTab(Tab tab) {
    menu().tabButton(tab)->Select();
    RunFrames(30);
  }

  ui::OfficeManagerShopBuilder& Row(const std::string& shop) const {
    for (ui::OfficeManagerShopBuilder* builder : menu().buildingsTab().builders()) {
      if (builder->Shop == shop) return *builder;
    }
    ADD_FAILURE() << "no row for " << shop;
    return *menu().buildingsTab().builders().front();
  }
  static std::string DescriptionKey(const ui::OfficeManagerShopBuilder& row) {
    return row.object().Find("Description")->GetComponent<ui::TextLocalize>()->key;
  }
  static std::string LabelKey(const ui::OfficeManagerResearchDisplayer& row, const char* part) {
    return RowObject(row).Find(part)->GetComponent<ui::TextLocalize>()->key;
  }
  static engine::ui::UiObject& RowObject(const ui::OfficeManagerResearchDisplayer& row) {
    return *row.upgradeButton().object().parent()->parent();
  }
  double BuildCost(const std::string& shop) const { return market().GetGeneratorModel(shop)->_dataModel->build_cost; }
  // Presses a button by its object's name, as a tap on it does.
  void Press(const std::string& name) {
    engine::ui::UiObject* object = uiSystem().canvas().Find(name);
    ASSERT_NE(object, nullptr) << name;
    ASSERT_NE(object->GetComponent<ui::MarketButton>(), nullptr) << name;
    object->GetComponent<ui::MarketButton>()->OnClickDetected();
  }
  std::string SaveText() const {
    std::ifstream file(dataFolder / "SaveSave.bytes");
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
  }

  std::filesystem::path dataFolder;
  engine::ManualClock clock{1'700'000'000};
  std::unique_ptr<engine::Engine> platform;
  game::GamePlaySytem* root = nullptr;
};

// A new game has the fruit shop only: its row is built, the bakery's is the
// one to build and stands out, every later one waits for the shop before it
// behind a padlock.
TEST_F(OfficeManagerMenuTest, ShopRowsShowBuiltNextAndLockedShops) {
  Open();
  ASSERT_EQ(menu().buildingsTab().builders().size(), market()._shopNameList.size());
  market().money = 1.0e12;  // a locked row stays inert whatever the money
  RunFrames(1);
  struct Case {
    const char* shop;
    bool built;
    bool unlocked;
  };
  for (const Case c : {Case{"FRUIT", true, true}, Case{"BAKERY", false, true}, Case{"MEAT", false, false},
                       Case{"HOUSE", false, false}}) {
    SCOPED_TRACE(c.shop);
    ui::OfficeManagerShopBuilder& row = Row(c.shop);
    const economy::GeneratorModel& shop = *market().GetGeneratorModel(c.shop);
    EXPECT_EQ(row.object().Find("Title")->GetComponent<ui::TextLocalize>()->key, shop.NameKey());
    EXPECT_EQ(DescriptionKey(row), c.unlocked ? shop.DescriptionKey() : shop.MissingPreviousShopKey());
    EXPECT_EQ(row.priceButton()->isMaxMode(), c.built);
    if (!c.built) {
      EXPECT_EQ(row.priceButton()->price(), BuildCost(c.shop));
    }
    EXPECT_EQ(row.CanPurchase(), c.unlocked && !c.built);
    const bool next = c.unlocked && !c.built;
    EXPECT_EQ(row.IsHighlighted(), next);
    const auto& panel = *row.object().GetComponent<engine::ui::UiPanel>();
    EXPECT_EQ(panel.rimColor == row._nextRimColor, next) << "only the next shop's rim is green";
    EXPECT_EQ(row.buildButton()->object().Find("Normal/Padlock")->activeSelf(), !c.unlocked);
    EXPECT_EQ(row.buildButton()->object().Find("Normal/Coin")->activeSelf(), c.unlocked);
    EXPECT_EQ(row.buildButton()->object().name, "Build" + std::string(c.shop) + "Button");
  }
  Press("BuildMEATButton");
  EXPECT_EQ(market().GetGeneratorModel("MEAT")->level, 0) << "a locked row built its shop";
}

TEST_F(OfficeManagerMenuTest, TheBuildButtonTakesAPressFromExactlyThePrice) {
  Open();
  const double price = BuildCost("BAKERY");
  market().money = price - 0.01;
  RunFrames(1);
  EXPECT_FALSE(Row("BAKERY").CanPurchase());
  EXPECT_TRUE(menu().buildingsAlert().activeSelf() == market().CanBuildNewShop());
  EXPECT_FALSE(menu().buildingsAlert().activeSelf());
  market().money = price;
  RunFrames(1);
  EXPECT_TRUE(Row("BAKERY").CanPurchase());
  EXPECT_TRUE(menu().buildingsAlert().activeSelf()) << "the badge follows the money while the menu is open";
}

// The build reaches the market, the world and the save at once, and the
// list turns over: the bakery shows built, the butcher's becomes next.
TEST_F(OfficeManagerMenuTest, BuildingTheBakeryBuildsItInTheMarketAndSavesIt) {
  Open();
  Close();
  Open();  // the build button still answers after the menu was rebuilt
  const double price = BuildCost("BAKERY");
  market().money = price;
  RunFrames(1);
  Press("BuildBAKERYButton");

  const economy::GeneratorModel* bakery = market().GetGeneratorModel("BAKERY");
  ASSERT_NE(bakery, nullptr);
  EXPECT_EQ(bakery->level, 1);
  EXPECT_DOUBLE_EQ(market().money, 0.0);
  EXPECT_EQ(market().GetShopBuildCount(), 2);
  EXPECT_TRUE(bakery->gameObject().activeSelf()) << "the bakery stands in the market";
  const nlohmann::json save = nlohmann::json::parse(SaveText(), nullptr, false);
  ASSERT_FALSE(save.is_discarded()) << "the build was not saved";
  EXPECT_EQ(save["zones"]["BAKERY"].value("level", 0), 1);
  EXPECT_TRUE(Row("BAKERY").priceButton()->isMaxMode());
  EXPECT_EQ(DescriptionKey(Row("MEAT")), market().GetGeneratorModel("MEAT")->DescriptionKey());
  EXPECT_EQ(Row("MEAT").priceButton()->price(), BuildCost("MEAT"));
  EXPECT_FALSE(Row("BAKERY").IsHighlighted());
  EXPECT_TRUE(Row("MEAT").IsHighlighted()) << "the highlight moves on to the next shop";
  EXPECT_FALSE(Row("MEAT").buildButton()->object().Find("Normal/Padlock")->activeSelf());
  EXPECT_FALSE(menu().buildingsAlert().activeSelf());
  market().money = BuildCost("MEAT");
  RunFrames(1);
  EXPECT_TRUE(Row("MEAT").CanPurchase());
  EXPECT_TRUE(menu().buildingsAlert().activeSelf());
}

TEST_F(OfficeManagerMenuTest, TheListOpensOnTheLastShopBuilt) {
  Open();
  EXPECT_FLOAT_EQ(menu().buildingsTab().TargetVerticalPosition(), 1.0f) << "the fruit shop, at the top";
  EXPECT_FLOAT_EQ(menu().buildingsTab().VerticalNormalizedPosition(), 1.0f);
  Close();

  Start(SHOPFRONT_TESTS_DIR "/../bench/data/largest_market");
  ASSERT_EQ(market().GetShopBuildCount(), static_cast<int>(market()._shopNameList.size()));
  Open();
  EXPECT_FLOAT_EQ(menu().buildingsTab().TargetVerticalPosition(), 0.0f) << "the house, at the bottom";
  EXPECT_NEAR(menu().buildingsTab().VerticalNormalizedPosition(), 0.0f, 1e-3f);
}

// A built shop's research shows its level, progress and bonus and can be
// bought; an unbuilt one's says what it waits for and shows its price on a
// button that stays off.
TEST_F(OfficeManagerMenuTest, ResearchRowsShowBuiltAndUnbuiltShops) {
  Open();
  ShowTab(Tab::Researches);
  ASSERT_EQ(researches().rows().size(), market()._shopNameList.size());
  market().money = 1.0e12;
  RunFrames(1);

  const ui::OfficeManagerResearchDisplayer& fruit = *researches().RowOf("FRUIT");
  const economy::GeneratorModel& fruitShop = *market().GetGeneratorModel("FRUIT");
  EXPECT_EQ(LabelKey(fruit, "Title"), fruitShop.ResearchNameKey());
  EXPECT_EQ(LabelKey(fruit, "Description"), fruitShop.ResearchDescriptionKey());
  EXPECT_EQ(RowObject(fruit).Find("Level/Value")->GetComponent<engine::ui::UiText>()->text, "0");
  EXPECT_TRUE(RowObject(fruit).Find("Progress")->activeSelf());
  EXPECT_TRUE(RowObject(fruit).Find("BonusValue")->activeSelf());
  EXPECT_TRUE(fruit.upgradeButton().interactable());

  const ui::OfficeManagerResearchDisplayer& bakery = *researches().RowOf("BAKERY");
  const economy::GeneratorModel& bakeryShop = *market().GetGeneratorModel("BAKERY");
  EXPECT_EQ(LabelKey(bakery, "Description"), bakeryShop.ResearchMissingBuildingKey());
  EXPECT_FALSE(RowObject(bakery).Find("Level")->activeSelf());
  EXPECT_FALSE(RowObject(bakery).Find("Progress")->activeSelf());
  EXPECT_EQ(bakery.priceButton().price(), bakeryShop.NextLevelResearchCost());
  EXPECT_FALSE(bakery.upgradeButton().interactable()) << "an unbuilt shop's research was buyable";

  fruit.upgradeButton().OnClickDetected();
  EXPECT_EQ(market().GetGeneratorModel("FRUIT")->researchLevel, 1);
  EXPECT_EQ(RowObject(fruit).Find("Level/Value")->GetComponent<engine::ui::UiText>()->text, "1");
}

// The office's research rows follow the money every frame while the menu
// is open, not only when it opens: a player who waits for the price sees
// the button light up.
TEST_F(OfficeManagerMenuTest, ResearchAffordabilityFollowsTheMoneyWhileOpen) {
  market().money = 0.0;
  Open();
  ShowTab(Tab::Researches);
  const ui::OfficeManagerResearchDisplayer& fruit = *researches().RowOf("FRUIT");
  const double price = market().GetGeneratorModel("FRUIT")->NextLevelResearchCost();
  market().money = price - 0.01;
  RunFrames(1);
  EXPECT_FALSE(fruit.priceButton().interactable());
  EXPECT_FALSE(fruit.upgradeButton().interactable());
  market().money = price;
  RunFrames(1);
  EXPECT_TRUE(fruit.priceButton().interactable());
  EXPECT_TRUE(fruit.upgradeButton().interactable());
  market().money = price - 0.01;
  RunFrames(1);
  EXPECT_FALSE(fruit.upgradeButton().interactable());
}

// The tab buttons switch pages; the menu always opens again on Buildings.
TEST_F(OfficeManagerMenuTest, TabsSwitchPagesAndTheMenuReopensOnBuildings) {
  Open();
  EXPECT_EQ(menu().SelectedTab, Tab::Buildings);
  EXPECT_TRUE(menu().tabButton(Tab::Buildings)->IsSelected());
  // The first opening already shows the tabs in their own look: the
  // selected one wide and coloured, the others without their names.
  const ui::MarketToggleButton& buildings = *menu().tabButton(Tab::Buildings);
  for (int channel = 0; channel < 4; ++channel) {
    EXPECT_NEAR(buildings._background->color[channel], buildings._expandedBackgroundColor[channel], 1e-5f);
  }
  EXPECT_FLOAT_EQ(buildings._nameGroup->alpha, 1.0f);
  EXPECT_FLOAT_EQ(menu().tabButton(Tab::Stats)->_nameGroup->alpha, 0.0f);
  ShowTab(Tab::Stats);
  EXPECT_EQ(menu().SelectedTab, Tab::Stats);
  EXPECT_TRUE(menu().statsTab().object().activeSelf());
  EXPECT_FALSE(menu().buildingsTab().object().activeSelf());
  EXPECT_EQ(menu().statsTab().ValueOf("Shops"), "1 of 11");
  ShowTab(Tab::Researches);
  EXPECT_TRUE(researches().object().activeSelf());
  EXPECT_FALSE(menu().statsTab().object().activeSelf());
  Close();
  Open();
  EXPECT_EQ(menu().SelectedTab, Tab::Buildings);
  EXPECT_TRUE(menu().buildingsTab().object().activeSelf());
  EXPECT_FALSE(researches().object().activeSelf());
  EXPECT_TRUE(menu().tabButton(Tab::Buildings)->IsSelected());
  EXPECT_FALSE(menu().tabButton(Tab::Researches)->IsSelected());
}

// The checkouts menu and the office statistics count the same lanes the
// same way: the open ones of all the market can have, also while a lane
// still waits for its shop (a new game: one open, the second unlocked).
TEST_F(OfficeManagerMenuTest, TheStatisticsAndTheCheckoutsMenuShowOneCountOfTheLanes) {
  Open();
  ShowTab(Tab::Stats);
  const std::string stats = menu().statsTab().ValueOf("Checkouts");
  EXPECT_EQ(stats, "1 of 5");
  Close();
  uiSystem().ShowCashierMenu();
  RunFrames(60);
  const ui::CheckoutsMenu* checkouts = uiSystem().checkoutsMenu();
  ASSERT_NE(checkouts, nullptr);
  EXPECT_EQ(checkouts->totalCashiersLabel().text, "Checkouts " + stats);
}

// Tapping the tab that is already shown leaves the page as it is: the list
// does not jump back to the last shop built.
TEST_F(OfficeManagerMenuTest, TappingTheShownTabKeepsThePage) {
  Open();
  engine::ui::UiObject& content = *menu().buildingsTab().object().Find("Scroll/Rows");
  content.rect.anchoredPosition.y = -500.0f;  // the player scrolled down
  RunFrames(1);
  const float scrolled = menu().buildingsTab().VerticalNormalizedPosition();
  ASSERT_LT(scrolled, 1.0f);
  menu().tabButton(Tab::Buildings)->object().GetComponent<engine::ui::UiToggle>()->OnSubmit();
  RunFrames(30);
  EXPECT_EQ(menu().SelectedTab, Tab::Buildings);
  EXPECT_TRUE(menu().tabButton(Tab::Buildings)->IsSelected());
  EXPECT_FLOAT_EQ(menu().buildingsTab().VerticalNormalizedPosition(), scrolled);
}

}  // namespace
