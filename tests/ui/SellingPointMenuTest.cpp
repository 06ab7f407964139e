#include "ui/SellingPointMenu.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "MarketMenusFixture.h"
#include "engine/CultureInfo.h"
#include "engine/Localization.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiPanel.h"
#include "ui/ButtonPriceReactive.h"
#include "ui/MarketButton.h"
#include "ui/MarketRepeatableButton.h"
#include "ui/MarketSlider.h"
#include "ui/OfficeManagerResearchDisplayer.h"
#include "ui/SellingPointCurrentLevelDisplayer.h"
#include "ui/SellingPointHireEmployeesDisplayer.h"
#include "ui/SellingPointUpgradeDisplayer.h"

namespace {

using ui_test::SavedZone;

// The fruit shop's menu over a market saved with the fruit shop as a case
// gives it. The fixed data's fruit shop: products at levels 1, 10, 25, 50,
// 100 (stellar from here) and 150, multipliers 1, 2, 3, 5, 8, 12, sale
// value 2 × (0.5 × (level − 1) + 1), two seconds a customer, research
// bonuses 25 %, 50 %, 75 %, 100 %, 150 %.
class SellingPointMenuTest : public ui_test::MarketMenusFixture {
 protected:
  ui::SellingPointMenu& Menu() const { return *ui().sellingPointMenu(); }
  std::string Stat(const std::string& name) const {
    return Text(Menu(), "Blocks/CurrentLevel/Stats/" + name + "/Value");
  }
  std::string Progress(const std::string& part) const { return Text(Menu(), "Blocks/CurrentLevel/Progress/" + part); }
  int FilledStars() const {
    int filled = 0;
    for (int i = 1; i <= ui::SellingPointCurrentLevelDisplayer::kQualityStars; ++i) {
      const auto* star = Part(Menu(), "Blocks/CurrentLevel/Progress/Quality/Star" + std::to_string(i))
                             .GetComponent<engine::ui::UiImage>();
      if (star->sprite == "icon_quality") ++filled;
    }
    return filled;
  }
  engine::ui::UiObject& UpgradeButton() const { return Menu().upgradeDisplayer().button().object(); }
  engine::ui::UiObject& HireButton() const { return Menu().personalDisplayer().button().object(); }
  engine::ui::UiObject& ResearchButton() const { return Menu().researchDisplayer().upgradeButton().object(); }
};

TEST_F(SellingPointMenuTest, TheShopIsShownWithItsProductLevelStarsAndNumbers) {
  struct Case {
    const char* language;
    SavedZone fruit;
    const char* title;
    const char* level;
    const char* target;  // the level of the next product, past the last one the maximum level, at it the words
    bool stellar;        // quality stars instead of the plain bar
    const char* nextStars;
    int filledStars;
    float progress;
    const char* multiplier;
    const char* perCustomer;
    const char* customers;
    const char* employees;
    const char* serviceTime;
  };
  const Case kCases[] = {
      {"en", {"FRUIT", 1, 0, 0}, "Apples", "1", "Level 10", false, "", 0, 0.0f, "x2", "2.00", "30.00/min", "1/5", "2s"},
      {"en",
       {"FRUIT", 30, 2, 2},
       "Oranges",
       "30",
       "Level 50",
       false,
       "",
       0,
       0.2f,
       "x5",
       "93.00",
       "135.00/min",
       "3/5",
       "1.33s"},
      {"de",
       {"FRUIT", 30, 2, 2},
       "Orangen",
       "30",
       "Stufe 50",
       false,
       "",
       0,
       0.2f,
       "x5",
       "93,00",
       "135,00/min",
       "3/5",
       "1,33\u00a0s"},
      {"en",
       {"FRUIT", 100, 4, 0},
       "Mangoes",
       "100",
       "",
       true,
       "1 star",
       0,
       0.0f,
       "x12",
       "808",
       "150.00/min",
       "5/5",
       "2s"},
      {"en",
       {"FRUIT", 150, 4, 0},
       "Mangoes",
       "150",
       "Level 200",
       true,
       "",
       1,
       0.0f,
       "x12",
       "1,812",
       "150.00/min",
       "5/5",
       "2s"},
      {"en",
       {"FRUIT", 175, 4, 0},
       "Mangoes",
       "175",
       "Level 200",
       true,
       "",
       1,
       0.5f,
       "x12",
       "2,112",
       "150.00/min",
       "5/5",
       "2s"},
      {"en",
       {"FRUIT", 200, 4, 5},
       "Mangoes",
       "200",
       "Max level",
       true,
       "",
       5,
       1.0f,
       "x12",
       "2,412",
       "375.00/min",
       "5/5",
       "0.8s"},
      {"de",
       {"FRUIT", 200, 4, 0},
       "Mangos",
       "200",
       "Max. Stufe",
       true,
       "",
       5,
       1.0f,
       "x12",
       "2.412",
       "150,00/min",
       "5/5",
       "2\u00a0s"},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(testing::Message() << c.language << " level " << c.fruit.level);
    WriteSave(1000, {c.fruit});
    Start(c.language);
    OpenShop("FRUIT");
    EXPECT_EQ(Text(Menu(), "Blocks/CurrentLevel/Title"), c.title);
    EXPECT_EQ(Text(Menu(), "Blocks/CurrentLevel/Level/Value"), c.level);
    EXPECT_EQ(Progress("Target"), c.target);
    EXPECT_EQ(Shown(Menu(), "Blocks/CurrentLevel/Progress/Quality"), c.stellar);
    EXPECT_EQ(Shown(Menu(), "Blocks/CurrentLevel/Progress/NextStars"), *c.nextStars != '\0');
    if (*c.nextStars) {
      EXPECT_EQ(Progress("NextStars/Label"), c.nextStars);
    }
    if (c.stellar) {
      EXPECT_EQ(FilledStars(), c.filledStars);
    }
    EXPECT_FLOAT_EQ(Part(Menu(), "Blocks/CurrentLevel/Progress/Slider").GetComponent<ui::MarketSlider>()->value(),
                    c.progress);
    EXPECT_EQ(Stat("Multiplier"), c.multiplier);
    EXPECT_EQ(Stat("Total"), c.perCustomer);
    EXPECT_EQ(Stat("Clients"), c.customers);
    EXPECT_EQ(Stat("Employees"), c.employees);
    EXPECT_EQ(Stat("Processing"), c.serviceTime);
  }
}

TEST_F(SellingPointMenuTest, ServiceTimesBelowAMinuteShowHundredthsAndAMinuteOnShowsTheReadableForm) {
  WriteSave(0, {});
  Start();
  const struct {
    float seconds;
    const char* shown;
  } kCases[] = {{2.0f, "2s"}, {1.3333f, "1.33s"}, {59.5f, "59.5s"}, {60.0f, "1min"}, {90.0f, "1min 30s"}};
  for (const auto& c : kCases) {
    EXPECT_EQ(ui::SellingPointCurrentLevelDisplayer::ProcessingTimeText(c.seconds, platform->localization(),
                                                                        platform->culture()),
              c.shown)
        << c.seconds;
  }
  // German puts a space between the number and its unit.
  Start("de");
  EXPECT_EQ(
      ui::SellingPointCurrentLevelDisplayer::ProcessingTimeText(3.5f, platform->localization(), platform->culture()),
      "3,5\u00a0s");
  EXPECT_EQ(
      ui::SellingPointCurrentLevelDisplayer::ProcessingTimeText(90.0f, platform->localization(), platform->culture()),
      "1\u00a0min 30\u00a0s");
}

// The stellar bar wears the stellar colours once its fill's burst is over,
// also when the bar showed a normal shop before.
TEST_F(SellingPointMenuTest, AStellarShopsBarKeepsTheStellarColoursAfterItsBurst) {
  WriteSave(1000, {{"FRUIT", 200, 4, 0}, {"BAKERY", 5, 0, 0}});
  Start();
  const ui::SellingPointCurrentLevelDisplayer& shown = Menu().currentLevelDisplayer();
  const auto& fill = *Part(Menu(), "Blocks/CurrentLevel/Progress/Slider/Fill").GetComponent<engine::ui::UiPanel>();
  const auto& background = *Part(Menu(), "Blocks/CurrentLevel/Progress/Slider").GetComponent<engine::ui::UiPanel>();
  OpenShop("BAKERY");
  EXPECT_EQ(fill.color, shown._normalProgressBarColor);
  OpenShop("FRUIT");
  RunSeconds(1.0);
  EXPECT_EQ(fill.color, shown._stellarProgressBarColor);
  EXPECT_EQ(background.color, shown._stellarProgressBarBGColor);
  OpenShop("BAKERY");
  RunSeconds(1.0);
  EXPECT_EQ(fill.color, shown._normalProgressBarColor);
}

// At the last product the maximum's words stand clear of the stars.
TEST_F(SellingPointMenuTest, AtTheMaximumTheLevelLabelAndTheStarsDoNotOverlap) {
  for (const char* language : {"en", "de"}) {
    SCOPED_TRACE(language);
    WriteSave(1000, {{"FRUIT", 200, 4, 0}});
    Start(language);
    OpenShop("FRUIT");
    const glm::vec4 stars = Part(Menu(), "Blocks/CurrentLevel/Progress/Quality").ScreenBounds();
    const glm::vec4 label = Part(Menu(), "Blocks/CurrentLevel/Progress/Target").ScreenBounds();
    ASSERT_FALSE(Progress("Target").empty());
    const bool apart = label.y >= stars.y + stars.w || stars.y >= label.y + label.w || label.x >= stars.x + stars.z ||
                       stars.x >= label.x + label.z;
    EXPECT_TRUE(apart) << "stars " << stars.x << "," << stars.y << " " << stars.z << "x" << stars.w << "; label "
                       << label.x << "," << label.y << " " << label.z << "x" << label.w;
  }
}

TEST_F(SellingPointMenuTest, TheResearchRowShowsLevelBonusAndPriceAndAnUnbuiltShopsRowCannotBuy) {
  const struct {
    SavedZone fruit;
    const char* level;
    const char* bonus;
    float progress;
    bool maxMode;
  } kCases[] = {{{"FRUIT", 5, 0, 0}, "0", "+0%", 0.0f, false},
                {{"FRUIT", 5, 0, 2}, "2", "+50%", 0.4f, false},
                {{"FRUIT", 5, 0, 5}, "5", "+150%", 1.0f, true}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.fruit.researchLevel);
    WriteSave(1e9, {c.fruit});
    Start();
    OpenShop("FRUIT");
    EXPECT_EQ(Text(Menu(), "Blocks/Research/Level/Value"), c.level);
    EXPECT_EQ(Text(Menu(), "Blocks/Research/BonusValue"), c.bonus);
    EXPECT_FLOAT_EQ(Part(Menu(), "Blocks/Research/Progress").GetComponent<ui::MarketSlider>()->value(), c.progress);
    EXPECT_EQ(Menu().researchDisplayer().priceButton().isMaxMode(), c.maxMode);
    EXPECT_EQ(Menu().researchDisplayer().upgradeButton().interactable(), !c.maxMode);
  }
  // An unbuilt shop's row (the office lists it): what is missing, its
  // price, and a button that takes no tap however rich the player is.
  ui().ShowSellingPointMenu(Shop("BAKERY"));
  RunSeconds(kSettleSeconds);
  EXPECT_EQ(Text(Menu(), "Blocks/Research/Description"),
            platform->localization().GetText("BAKERY_RESEARCH_MISSING_BUILDING", "RESEARCHES"));
  EXPECT_FALSE(Shown(Menu(), "Blocks/Research/Level"));
  EXPECT_FALSE(Shown(Menu(), "Blocks/Research/Progress"));
  EXPECT_DOUBLE_EQ(Menu().researchDisplayer().priceButton().price(), 1800);
  EXPECT_FALSE(Menu().researchDisplayer().upgradeButton().interactable());
  Tap(ResearchButton());
  EXPECT_EQ(Shop("BAKERY").researchLevel, 0);
}

// Each price button, with the money its price, one unit less and one
// more: pressable and buying, or inert and buying nothing. The market hires
// only with more money than the price, so the hire button stays off at
// exactly its price. Affordability follows the money from frame to frame.
TEST_F(SellingPointMenuTest, EachButtonIsPressableExactlyWhenTheMarketWouldBuy) {
  enum class Button { Upgrade, Hire, Research };
  const struct {
    Button button;
    const char* name;
    double price;  // for the fruit shop at level 5 with no one hired
    double moneyOverPrice;
    bool buys;
  } kCases[] = {
      {Button::Upgrade, "upgrade", 6.5539805, -1, false},
      {Button::Upgrade, "upgrade", 6.5539805, 0, true},
      {Button::Hire, "hire", 60, -1, false},
      {Button::Hire, "hire", 60, 0, false},
      {Button::Hire, "hire", 60, 1, true},
      {Button::Research, "research", 150, -1, false},
      {Button::Research, "research", 150, 0, true},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(testing::Message() << c.name << ", money over the price " << c.moneyOverPrice);
    WriteSave(0, {{"FRUIT", 5, 0, 0}});
    Start();
    OpenShop("FRUIT");
    ui::SellingPointMenu& menu = Menu();
    ui::ButtonPriceReactive& price = c.button == Button::Upgrade ? menu.upgradeDisplayer().priceButton()
                                     : c.button == Button::Hire  ? menu.personalDisplayer().priceButton()
                                                                 : menu.researchDisplayer().priceButton();
    engine::ui::UiObject& button = c.button == Button::Upgrade ? UpgradeButton()
                                   : c.button == Button::Hire  ? HireButton()
                                                               : ResearchButton();
    ASSERT_NEAR(price.price(), c.price, 1e-6);
    EXPECT_FALSE(price.interactable()) << "no money";
    const double money = c.price + c.moneyOverPrice;
    market().money = money;
    RunFrames(1);
    EXPECT_EQ(price.interactable(), c.buys);
    const economy::GeneratorModel& fruit = Shop("FRUIT");
    Tap(button);
    const int bought = c.button == Button::Upgrade ? fruit.level - 5
                       : c.button == Button::Hire  ? fruit.EmployeesBought
                                                   : fruit.researchLevel;
    EXPECT_EQ(bought, c.buys ? 1 : 0);
    EXPECT_NEAR(market().money, c.buys ? money - c.price : money, 1e-6);
  }
}

// A tap on each button buys through the market, which saves at once; the
// menu shows the new state in the same frame.
TEST_F(SellingPointMenuTest, APurchaseThroughTheMenuReachesTheMarketAndTheSave) {
  WriteSave(1e6, {{"FRUIT", 9, 0, 0}});
  Start();
  OpenShop("FRUIT");
  const economy::GeneratorModel& fruit = Shop("FRUIT");
  const int flashes = Menu().currentLevelDisplayer().levelUpFxPlays();

  Tap(UpgradeButton());
  EXPECT_EQ(fruit.level, 10);
  EXPECT_EQ(SavedZoneOf("FRUIT")["level"], 10);
  EXPECT_EQ(Text(Menu(), "Blocks/CurrentLevel/Level/Value"), "10");
  EXPECT_EQ(Progress("Target"), "Level 25");
  EXPECT_EQ(Text(Menu(), "Blocks/CurrentLevel/Title"), "Bananas") << "the next product";
  EXPECT_EQ(Menu().currentLevelDisplayer().levelUpFxPlays(), flashes + 1);

  Tap(HireButton());
  EXPECT_EQ(fruit.EmployeesBought, 1);
  EXPECT_EQ(fruit.TotalEmployees, 2);
  EXPECT_EQ(SavedZoneOf("FRUIT")["employeesBought"], 1);
  EXPECT_EQ(Stat("Employees"), "2/5");
  EXPECT_DOUBLE_EQ(Menu().personalDisplayer().priceButton().price(), 480);

  Tap(ResearchButton());
  EXPECT_EQ(fruit.researchLevel, 1);
  EXPECT_EQ(SavedZoneOf("FRUIT")["researchLevel"], 1);
  EXPECT_EQ(Text(Menu(), "Blocks/Research/Level/Value"), "1");
  EXPECT_EQ(Stat("Processing"), "1.6s") << "the research speeds the service up";
  EXPECT_EQ(Menu().currentLevelDisplayer().levelUpFxPlays(), flashes + 1) << "no new product, no flash";
}

// The product picture flashes when a level-up brings the next product or
// a star; above the stellar level the picture stays the same.
TEST_F(SellingPointMenuTest, TheProductFlashesForANewProductOrANewStarOnly) {
  const struct {
    int from;
    int flashes;
  } kCases[] = {{9, 1}, {10, 0}, {99, 1}, {100, 0}, {149, 1}, {150, 0}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(testing::Message() << "from level " << c.from);
    WriteSave(1e15, {{"FRUIT", c.from, 0, 0}});
    Start();
    OpenShop("FRUIT");
    const int before = Menu().currentLevelDisplayer().levelUpFxPlays();
    Tap(UpgradeButton());
    ASSERT_EQ(Shop("FRUIT").level, c.from + 1);
    EXPECT_EQ(Menu().currentLevelDisplayer().levelUpFxPlays() - before, c.flashes);
  }
}

// Held, the upgrade button buys a level with the press, the next half a
// second later, then ever faster; it stops when the money runs out.
TEST_F(SellingPointMenuTest, HoldingTheUpgradeButtonBuysLevelsAtTheRepeatCadenceWhileTheMoneyLasts) {
  WriteSave(1e6, {{"FRUIT", 5, 0, 0}});
  Start();
  OpenShop("FRUIT");
  ASSERT_NE(dynamic_cast<ui::MarketRepeatableButton*>(&Menu().upgradeDisplayer().button()), nullptr);
  const economy::GeneratorModel& fruit = Shop("FRUIT");
  Press(UpgradeButton());
  // Clicks at 0, 0.5, 0.7 and 0.882 s (on the next frame at 60 a second).
  const struct {
    double at;
    int level;
  } kCadence[] = {{0.05, 6}, {0.45, 6}, {0.55, 7}, {0.65, 7}, {0.75, 8}, {0.85, 8}, {0.95, 9}};
  double held = 0.0;
  for (const auto& step : kCadence) {
    RunSeconds(step.at - held);
    held = step.at;
    EXPECT_EQ(fruit.level, step.level) << "after " << step.at << " s";
  }
  Release();
  RunSeconds(1.0);
  EXPECT_EQ(fruit.level, 9) << "a release adds nothing";
  EXPECT_EQ(SavedZoneOf("FRUIT")["level"], 9);

  // Money for two more levels only: the hold ends after them.
  market().money = fruit.GetLevelUpPrice(9) + fruit.GetLevelUpPrice(10);
  Press(UpgradeButton());
  RunSeconds(3.0);
  EXPECT_EQ(fruit.level, 11);
  EXPECT_FALSE(Menu().upgradeDisplayer().priceButton().interactable());
  EXPECT_FALSE(Menu().upgradeDisplayer().button().IsPressedDown) << "the hold ended";
  Release();
}

TEST_F(SellingPointMenuTest, AtTheLastLevelAndStaffTheButtonsShowTheirMaximumAndTakeNoTap) {
  WriteSave(1e12, {{"FRUIT", 200, 4, 0}});
  Start();
  OpenShop("FRUIT");
  EXPECT_TRUE(Menu().upgradeDisplayer().priceButton().isMaxMode());
  EXPECT_TRUE(Menu().personalDisplayer().priceButton().isMaxMode());
  Tap(UpgradeButton());
  Tap(HireButton());
  EXPECT_EQ(Shop("FRUIT").level, 200);
  EXPECT_EQ(Shop("FRUIT").EmployeesBought, 4);
  EXPECT_DOUBLE_EQ(market().money, 1e12);
}

// Another shop picked while the menu is open: every row shows it, and its
// buttons buy for it; the product flash is not played for the switch.
TEST_F(SellingPointMenuTest, PickingAnotherShopWhileOpenShowsItAndBuysForIt) {
  WriteSave(1e6, {{"FRUIT", 9, 0, 0}, {"BAKERY", 3, 0, 0}});
  Start();
  OpenShop("FRUIT");
  const int flashes = Menu().currentLevelDisplayer().levelUpFxPlays();
  ui().ShowSellingPointMenu(Shop("BAKERY"));
  RunFrames(2);
  ui().ShowSellingPointMenu(Shop("BAKERY"));
  RunSeconds(kSettleSeconds);
  EXPECT_EQ(Text(Menu(), "Header/Title"), "Bakery");
  EXPECT_EQ(Text(Menu(), "Blocks/CurrentLevel/Level/Value"), "3");
  EXPECT_EQ(Menu().currentLevelDisplayer().levelUpFxPlays(), flashes);
  Tap(UpgradeButton());
  Tap(HireButton());
  EXPECT_EQ(Shop("BAKERY").level, 4);
  EXPECT_EQ(Shop("BAKERY").EmployeesBought, 1);
  EXPECT_EQ(Shop("FRUIT").level, 9);
  EXPECT_EQ(Text(Menu(), "Blocks/CurrentLevel/Level/Value"), "4");
}

}  // namespace
