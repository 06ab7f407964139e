/*
 * Checks the guide's two hints on the main screen, a chip for the market's current bottleneck and
 * a card for the next goal: when they show, what they say and which menu they open. Tests start
 * the whole game on the fixture's fixed data, then either tap the hints on screen or call the
 * guide directly with made-up readings and purchases. Game time has to run after a tap or a change
 * of money before the result can be read. Settings that the game should start with must be written
 * before Start.
 */
#include "ui/MarketGuide.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "MarketMenusFixture.h"
#include "ui/OfficeManagerMenu.h"
#include "ui/SellingPointMenu.h"

namespace {

using agents::MarketBottleneck;
using agents::NextGoal;
using Kind = MarketBottleneck::Kind;
using Type = NextGoal::Type;

class MarketGuideTest : public ui_test::MarketMenusFixture {
 protected:
  // A player whose first hints are over.
  void TutorialDone() const { std::ofstream(folder / "settings.json") << R"({"TutComplete":99})"; }

  // Looked up on each call, because Start replaces the whole game and a reference kept from before
  // it would dangle.
  ui::MarketGuide& guide() const { return *ui().guide(); }
  engine::ui::UiObject& Object(const char* name) const { return *ui().canvas().root().FindDescendant(name); }
  std::string TextOf(const char* name) const {
    return Object(name).Find("Text")->GetComponent<engine::ui::UiText>()->text;
  }
  bool Visible(const char* name) const { return Object(name).activeInHierarchy(); }
  // Gives "none" when no menu is open, so a failed comparison prints a name instead of following a
  // null pointer.
  std::string CurrentMenu() const { return ui().CurrentMenu() ? ui().CurrentMenu()->name() : "none"; }
};

TEST_F(MarketGuideTest, TheChipShowsFromTheStartAndTheCardOnlyOnceTheFirstHintsAreOver) {
  Start();
  EXPECT_TRUE(Visible(ui::MarketGuide::kChip));
  EXPECT_EQ(TextOf(ui::MarketGuide::kChip), guide().ChipText({Kind::CarPark, ""}));
  EXPECT_FALSE(Visible(ui::MarketGuide::kCard)) << "a new player is still in the first hints";
  EXPECT_FALSE(guide().TutorialFinished());

  TutorialDone();
  // The second start uses the same folder, so the restarted game finds the settings just written.
  Start();
  ASSERT_TRUE(guide().TutorialFinished());
  EXPECT_TRUE(Visible(ui::MarketGuide::kCard));
  EXPECT_NE(guide().goal().type, Type::None);
  EXPECT_EQ(TextOf(ui::MarketGuide::kCard), guide().GoalText(guide().goal()));
}

// At first the chip and the card would both lead to the car park's menu. The second half therefore
// changes the goal, so that the card's tap has a menu of its own to open.
TEST_F(MarketGuideTest, BothHideWhileAMenuIsOpenAndATapOnEachOpensItsMenu) {
  TutorialDone();
  Start();
  // The fixed data's car park research costs less than the second shop.
  ASSERT_EQ(guide().goal().type, Type::ParkingResearch);
  Tap(Object(ui::MarketGuide::kChip));
  RunSeconds(kSettleSeconds);
  EXPECT_EQ(CurrentMenu(), "ParkingMenu");
  EXPECT_FALSE(Visible(ui::MarketGuide::kChip));
  EXPECT_FALSE(Visible(ui::MarketGuide::kCard));
  ui().HideCurrentMenu();
  RunSeconds(kSettleSeconds);
  EXPECT_EQ(CurrentMenu(), "none");
  EXPECT_TRUE(Visible(ui::MarketGuide::kChip));
  EXPECT_TRUE(Visible(ui::MarketGuide::kCard));

  // Exactly the building cost of the next shop, enough to bring it within reach. The guide's goal
  // is read only after half a second of frames.
  market().money = market().GetGeneratorModel(market().NextShopToBuild())->_dataModel->build_cost;
  RunSeconds(0.5);
  ASSERT_EQ(guide().goal().type, Type::BuildShop) << "the shop is in reach now";
  Tap(Object(ui::MarketGuide::kCard));
  RunSeconds(kSettleSeconds);
  EXPECT_EQ(CurrentMenu(), "OfficeManagerMenu");
}

// OpenMenuFor takes a reading or a purchase, and both forms must agree on the menu. It works here
// although the first hints are not over and the card is hidden.
TEST_F(MarketGuideTest, EachReadingAndPurchaseOpensTheMenuThatMendsIt) {
  Start();
  struct Case {
    const char* name;
    MarketBottleneck::Reading reading;
    NextGoal::Purchase goal;
    std::string menu;
  };
  // The price of 1 is a filler, since the menu depends on the type and the zone.
  const std::vector<Case> cases = {
      {"the car park", {Kind::CarPark, ""}, {Type::ParkingResearch, "", 1}, "ParkingMenu"},
      {"a full shop", {Kind::ShopQueue, "FRUIT"}, {Type::Hire, "FRUIT", 1}, "SellingPointMenu"},
      {"the checkouts", {Kind::CheckoutLine, ""}, {Type::LaneOpen, "CHECKOUT2", 1}, "CheckoutsMenu"},
      {"a shop to build", {Kind::BuildShop, "BAKERY"}, {Type::BuildShop, "BAKERY", 1}, "OfficeManagerMenu"},
  };
  for (const Case& c : cases) {
    for (int asGoal = 0; asGoal < 2; ++asGoal) {
      if (asGoal) {
        guide().OpenMenuFor(c.goal);
      } else {
        guide().OpenMenuFor(c.reading);
      }
      RunSeconds(kSettleSeconds);
      EXPECT_EQ(CurrentMenu(), c.menu) << c.name << (asGoal ? " as a goal" : " as a reading");
      // Closed before the next round, so that the menu found there was opened by that round's
      // call.
      ui().HideCurrentMenu();
      RunSeconds(kSettleSeconds);
    }
  }
  guide().OpenMenuFor(MarketBottleneck::Reading{Kind::ShopQueue, "FRUIT"});
  RunSeconds(kSettleSeconds);
  ASSERT_NE(ui().sellingPointMenu(), nullptr);
  // Compares addresses: the menu must show this very shop, not merely be the right kind of menu.
  EXPECT_EQ(ui().sellingPointMenu()->Model(), &Shop("FRUIT"));
}

TEST_F(MarketGuideTest, TextsNameTheStageOrThePurchaseWithItsPriceInEachLanguage) {
  struct Case {
    MarketBottleneck::Reading reading;
    NextGoal::Purchase goal;
    const char* english;
    const char* german;
  };
  // A row fills either the reading or the goal and leaves the other empty. The no-break spaces
  // belong to the expected text, and thousands are grouped by language: 2400 reads 2,400 in
  // English and 2.400 in German. A lane's number comes from its id, so CHECKOUT2 gives checkout 2.
  const std::vector<Case> cases = {
      {{Kind::ShopQueue, "FRUIT"}, {}, "Fruit shop: queue full", "Obststand: Schlange voll"},
      {{Kind::CheckoutLine, ""}, {}, "Checkouts: line full", "Kassen: Schlange voll"},
      {{Kind::BuildShop, "BAKERY"}, {}, "Ready to build: Bakery", "Jetzt baubar: Bäckerei"},
      {{}, {Type::BuildShop, "BAKERY", 240}, "Build the bakery\u00a0·\u00a0240", "Bäckerei bauen\u00a0·\u00a0240"},
      {{},
       {Type::ShopLevel, "MEAT", 2400},
       "Upgrade the butcher's\u00a0·\u00a02,400",
       "Metzgerei verbessern\u00a0·\u00a02.400"},
      {{},
       {Type::Hire, "FRUIT", 150},
       "Hire staff: Fruit shop\u00a0·\u00a0150",
       "Personal einstellen: Obststand\u00a0·\u00a0150"},
      {{},
       {Type::ShopResearch, "FRUIT", 600},
       "Training: Fruit shop\u00a0·\u00a0600",
       "Schulung: Obststand\u00a0·\u00a0600"},
      {{},
       {Type::LaneOpen, "CHECKOUT2", 1500},
       "Open checkout\u00a02\u00a0·\u00a01,500",
       "Kasse\u00a02 öffnen\u00a0·\u00a01.500"},
      {{},
       {Type::LaneLevel, "CHECKOUT1", 200},
       "Upgrade checkout\u00a01\u00a0·\u00a0200",
       "Kasse\u00a01 verbessern\u00a0·\u00a0200"},
      {{},
       {Type::ParkingLevel, "", 8000},
       "Enlarge the car park\u00a0·\u00a08,000",
       "Parkplatz vergrößern\u00a0·\u00a08.000"},
      {{},
       {Type::ParkingResearch, "", 5000},
       "Car park training\u00a0·\u00a05,000",
       "Parkplatz-Schulung\u00a0·\u00a05.000"},
  };
  for (const char* language : {"en", "de"}) {
    // The language is part of the engine's configuration, so each one needs a fresh start of the
    // game.
    Start(language);
    const bool english = std::string(language) == "en";
    for (const Case& c : cases) {
      // A goal left empty has Type::None, which marks the row as a test of the chip.
      const std::string text = c.goal.type == Type::None ? guide().ChipText(c.reading) : guide().GoalText(c.goal);
      EXPECT_EQ(text, english ? c.english : c.german) << language;
    }
    EXPECT_EQ(guide().ChipText({}), "") << "no reading, no chip";
    EXPECT_EQ(guide().GoalText({}), "") << "no goal, no card";
  }
}

}  // namespace
