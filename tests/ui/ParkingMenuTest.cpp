#include "ui/ParkingMenu.h"

#include <gtest/gtest.h>

#include <string>

#include "MarketMenusFixture.h"
#include "engine/CultureInfo.h"
#include "engine/ui/UiImage.h"
#include "ui/ButtonPriceReactive.h"
#include "ui/MarketButton.h"
#include "ui/MarketSlider.h"
#include "ui/ParkingCurrentLevelDisplayer.h"
#include "ui/ParkingResearchDisplayer.h"
#include "ui/ParkingUpgradeDisplayer.h"

namespace {

using ui_test::SavedZone;

// The parking menu over a market saved with the lot as a case gives it.
// The fixed data's lot: upgrades at 900, 25,000, 600,000, 15 million and
// 400 million up to level 6; attendants at 250, 3,000, 40,000, ...
class ParkingMenuTest : public ui_test::MarketMenusFixture {
 protected:
  ui::ParkingMenu& Menu() const { return *ui().parkingMenu(); }
  std::string Stat(const std::string& name) const {
    return Text(Menu(), "Blocks/CurrentLevel/Stats/" + name + "/Value");
  }
  engine::ui::UiObject& UpgradeButton() const { return Menu().upgrade().button().object(); }
  engine::ui::UiObject& ResearchButton() const { return Part(Menu(), "Blocks/Research/ButtonArea/Button"); }
};

TEST_F(ParkingMenuTest, OccupancyIsTheShareOfTakenSlotsInWholePercent) {
  WriteSave(0, {});
  Start();
  const struct {
    int available, total;
    const char* shown;
  } kCases[] = {{4, 10, "60%"}, {0, 10, "100%"}, {10, 10, "0%"}, {1, 3, "67%"}, {15, 16, "6%"}, {0, 0, "0%"}};
  for (const auto& c : kCases) {
    EXPECT_EQ(ui::ParkingCurrentLevelDisplayer::OccupancyText(c.available, c.total, platform->culture()), c.shown)
        << c.available << " of " << c.total << " free";
  }
  // German writes a space before the sign, as its other percentages do.
  const auto german = *engine::CultureInfo::ForLanguage("de");
  EXPECT_EQ(ui::ParkingCurrentLevelDisplayer::OccupancyText(4, 10, german), "60\u00a0%");
}

TEST_F(ParkingMenuTest, TheLotIsShownWithItsLevelSlotsCarsAndItsResearch) {
  const struct {
    const char* language;
    SavedZone lot;
    const char* title;
    const char* level;
    const char* slots;
    const char* cars;
    bool upgradeMax;
    const char* researchLevel;
    const char* bonus;
  } kCases[] = {
      // The fixed data's lot lets a car in every 4 s, less 15 % of that a
      // research level.
      {"en", {"PARKING", 1, 0, 0}, "Car park", "1", "4", "15/min", false, "0", "+0%"},
      {"de", {"PARKING", 1, 0, 0}, "Parkplatz", "1", "4", "15/min", false, "0", "+0\u00A0%"},
      {"en", {"PARKING", 3, 0, 2}, "Car park", "3", "8", "19.5/min", false, "2", "+30%"},
      {"de", {"PARKING", 3, 0, 2}, "Parkplatz", "3", "8", "19,5/min", false, "2", "+30\u00A0%"},
      {"en", {"PARKING", 6, 0, 6}, "Car park", "6", "16", "28.5/min", true, "6", "+90%"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(testing::Message() << c.language << " level " << c.lot.level);
    WriteSave(0, {c.lot});
    Start(c.language);
    OpenParking();
    EXPECT_EQ(Text(Menu(), "Header/Title"), c.title);
    EXPECT_EQ(Text(Menu(), "Blocks/CurrentLevel/Title"), c.title);
    EXPECT_EQ(Stat("Level"), c.level);
    EXPECT_EQ(Stat("Slots"), c.slots);
    EXPECT_EQ(Stat("Production"), c.cars);
    // The occupancy is written as the bonus beside it is, in the language's form.
    EXPECT_EQ(Text(Menu(), "Blocks/CurrentLevel/Occupancy/Value"), std::string(c.language) == "de" ? "0\u00A0%" : "0%")
        << "no car has come";
    EXPECT_EQ(Part(Menu(), "Blocks/CurrentLevel/Tile/Icon").GetComponent<engine::ui::UiImage>()->sprite,
              "icon_parking");
    EXPECT_EQ(Menu().upgrade().button().isMaxMode(), c.upgradeMax);
    EXPECT_EQ(Text(Menu(), "Blocks/Research/Tile/LevelBadge/Value"), c.researchLevel);
    EXPECT_EQ(Text(Menu(), "Blocks/Research/Bonus/Value"), c.bonus);
    EXPECT_FLOAT_EQ(Part(Menu(), "Blocks/Research/Progress").GetComponent<ui::MarketSlider>()->value(),
                    static_cast<float>(c.lot.researchLevel) / 6.0f);
  }
}

TEST_F(ParkingMenuTest, ParkedCarsShowInTheOccupancyWhileTheMenuIsOpen) {
  WriteSave(0, {});
  Start();
  OpenParking();
  root->marketSystem->CreateNewCarWithPeopleParked();
  RunFrames(1);
  const int total = Lot().GetTotalParkingSlots();
  const int taken = total - Lot().GetAvailableSlots();
  ASSERT_GT(taken, 0);
  EXPECT_EQ(Text(Menu(), "Blocks/CurrentLevel/Occupancy/Value"), std::to_string(taken * 100 / total) + "%");
}

// The market enlarges the lot only with more money than the price, so its
// button stays off at exactly the price; the research buys at its price.
TEST_F(ParkingMenuTest, EachButtonIsPressableExactlyWhenTheMarketWouldBuy) {
  const struct {
    bool upgrade;
    double price;  // for the lot at level 2 without attendants
    double moneyOverPrice;
    bool buys;
  } kCases[] = {{true, 25000, -1, false},
                {true, 25000, 0, false},
                {true, 25000, 1, true},
                {false, 250, -1, false},
                {false, 250, 0, true}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(testing::Message() << (c.upgrade ? "upgrade" : "research") << ", money over the price "
                                    << c.moneyOverPrice);
    const double money = c.price + c.moneyOverPrice;
    WriteSave(money, {{"PARKING", 2, 0, 0}});
    Start();
    OpenParking();
    ui::ButtonPriceReactive& price = c.upgrade ? Menu().upgrade().button() : Menu().research().priceButton();
    EXPECT_DOUBLE_EQ(price.price(), c.price);
    EXPECT_EQ(price.interactable(), c.buys);
    Tap(c.upgrade ? UpgradeButton() : ResearchButton());
    const int bought = c.upgrade ? Lot().level - 2 : Lot().researchLevel;
    EXPECT_EQ(bought, c.buys ? 1 : 0);
    EXPECT_DOUBLE_EQ(market().money, c.buys ? money - c.price : money);
  }
}

// The research bar shows progress; a finger on it changes nothing.
TEST_F(ParkingMenuTest, TheResearchBarTakesNoTaps) {
  WriteSave(0, {{"PARKING", 1, 0, 1}});
  Start();
  OpenParking();
  engine::ui::UiObject& bar = Part(Menu(), "Blocks/Research/Progress");
  Tap(bar);
  RunFrames(2);
  EXPECT_FLOAT_EQ(bar.GetComponent<ui::MarketSlider>()->value(), 1.0f / 6.0f);
  EXPECT_EQ(Lot().researchLevel, 1);
}

// The upgrade rebuilds the lot: the menu shows the new one at once, and
// the purchase is in the save.
TEST_F(ParkingMenuTest, AnUpgradeShowsTheLargerLotAtOnceAndIsSaved) {
  WriteSave(1e6, {{"PARKING", 1, 0, 0}});
  Start();
  OpenParking();
  Tap(UpgradeButton());
  EXPECT_EQ(Lot().level, 2);
  EXPECT_EQ(SavedZoneOf("PARKING")["level"], 2);
  EXPECT_DOUBLE_EQ(market().money, 1e6 - 900);
  EXPECT_EQ(Menu().Parking(), &Lot());
  EXPECT_EQ(Stat("Level"), "2");
  EXPECT_EQ(Stat("Slots"), std::to_string(Lot().GetTotalParkingSlots()));
  EXPECT_EQ(Stat("Production"), "15/min") << "more slots, the same car stream";
  EXPECT_DOUBLE_EQ(Menu().upgrade().button().price(), 25000);

  Tap(ResearchButton());
  EXPECT_EQ(Lot().researchLevel, 1);
  EXPECT_EQ(Stat("Production"), "17.3/min") << "a car every 4 / 1.15 s";
  EXPECT_EQ(SavedZoneOf("PARKING")["researchLevel"], 1);
  EXPECT_EQ(Text(Menu(), "Blocks/Research/Tile/LevelBadge/Value"), "1");
  EXPECT_DOUBLE_EQ(Menu().research().priceButton().price(), 3000);
}

// Tapping the lot again while its menu is open, or while it is still
// opening or reopening, closes and reopens it; afterwards each of its
// buttons buys exactly once per tap, however often the lot was tapped.
TEST_F(ParkingMenuTest, ReTappingTheLotLeavesItsButtonsWorking) {
  const struct {
    int taps;
    int framesBetween;  // 0: all in one frame; 3: during the reopening; 40: each after it is open
  } kCases[] = {{1, 40}, {2, 40}, {5, 40}, {3, 3}, {4, 0}, {10, 1}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(testing::Message() << c.taps << " re-taps " << c.framesBetween << " frames apart");
    WriteSave(1e9, {{"PARKING", 1, 0, 0}});
    Start();
    ui().ShowParkingMenu(Lot());
    RunFrames(c.framesBetween == 40 ? 40 : 2);
    for (int tap = 0; tap < c.taps; ++tap) {
      ui().ShowParkingMenu(Lot());
      RunFrames(c.framesBetween);
    }
    RunSeconds(kSettleSeconds);
    ASSERT_EQ(ui().CurrentMenu(), &Menu());
    ASSERT_FALSE(ui().IsMenuTransitioning());
    EXPECT_TRUE(Menu().upgrade().IsSubscribed());
    EXPECT_TRUE(Menu().research().IsSubscribed());
    Tap(UpgradeButton());
    EXPECT_EQ(Lot().level, 2) << "one tap, one upgrade";
    Tap(UpgradeButton());
    EXPECT_EQ(Lot().level, 3);
    Tap(ResearchButton());
    EXPECT_EQ(Lot().researchLevel, 1);
    EXPECT_EQ(Stat("Level"), "3");
  }
}

// Closed, the menu's buttons are off; opened again, they work once more.
TEST_F(ParkingMenuTest, ClosingDetachesTheButtonsAndReopeningAttachesThemOnce) {
  WriteSave(1e9, {{"PARKING", 1, 0, 0}});
  Start();
  for (int round = 0; round < 3; ++round) {
    SCOPED_TRACE(round);
    OpenParking();
    Tap(UpgradeButton());
    EXPECT_EQ(Lot().level, 2 + round);
    ui().HideCurrentMenu();
    RunSeconds(kSettleSeconds);
    EXPECT_FALSE(Menu().upgrade().IsSubscribed());
    EXPECT_FALSE(Menu().research().IsSubscribed());
    // A click that reaches a closed menu's button buys nothing.
    Menu().upgrade().button().button->onClick.Emit();
    EXPECT_EQ(Lot().level, 2 + round);
  }
}

}  // namespace
