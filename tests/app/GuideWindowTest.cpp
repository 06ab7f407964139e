/*
 * Runs the real game in a virtual display from a prepared save and reads the JSON summary it
 * leaves. Each case writes a fresh save first, then starts the game and looks up objects in the
 * summary by their path. The checks cover the texts and positions of the chip and the card in two
 * languages, and the menu that a scripted tap on either of them opens.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "WindowedGame.h"

// The bottleneck chip and the next-goal card in the real window: their
// texts in a seeded run, where they stand, and the menus a tap opens.
namespace {

using nlohmann::json;
using testing_support::HaveXvfb;

class GuideWindowTest : public testing_support::WindowedGame {
 protected:
  // Ends in a blank because further options are appended to it. The fixed time step and seed make
  // the runs repeatable.
  static constexpr const char* kPhone = "--width 540 --height 960 --dt 0.05 --seed 7 ";

  // A player past the first hints, with `money` in a market of the first
  // shop, one lane and the smallest lot.
  void PlayerPastTheHints(double money) {
    // Comes first, since the save below is written into the data folder it prepares.
    FreshDataFolder(R"({"TutComplete":99})");
    // The fields shared by the three zones; each zone starts as a copy and adds its own.
    const json zone = {{"level", 1}, {"researchLevel", 0}};
    json fruit = zone;
    fruit.update({{"id", "FRUIT"}, {"productIndex", 0}, {"employeesBought", 0}, {"employeesGifted", 1}});
    json lane = zone, lot = zone;
    lane["id"] = "CHECKOUT1";
    lot["id"] = "PARKING";
    const json save = {{"evolution", 0},
                       {"money", money},
                       {"gems", 0},
                       {"zones", {{"FRUIT", fruit}, {"PARKING", lot}, {"CHECKOUT1", lane}}}};
    // The stream is a temporary, closed at the end of this statement, so the save is complete on
    // disk before the game starts.
    std::ofstream(folder / "data" / "SaveSave.bytes", std::ios::binary) << save.dump();
  }

  // The pointer leads into the summary passed in, which must therefore outlive it. Null means that
  // the path is not among the listed objects.
  static const json* Object(const json& summary, const std::string& path) {
    for (const auto& object : summary["ui"]["objects"]) {
      if (object["path"] == path) return &object;
    }
    return nullptr;
  }
  // A missing object gives a readable marker, so a failed comparison names the path and the test
  // goes on without following a null pointer.
  static std::string Text(const json& summary, const std::string& path) {
    const json* object = Object(summary, path);
    return object ? (*object)["text"].get<std::string>() : "<" + path + " not on screen>";
  }
  // The box holds x, y, width and height. Axis 0 with far set gives the right edge, axis 1 with
  // far set the bottom edge, as y grows downwards.
  static double Edge(const json& object, int axis, bool far) {
    const auto& box = object["screen"];
    return box[axis].get<double>() + (far ? box[axis + 2].get<double>() : 0.0);
  }
};

TEST_F(GuideWindowTest, TheChipAndTheCardNameTheCarParkAndTheBakeryBetweenTheBarsLeftOfTheFirstShop) {
  if (!HaveXvfb()) GTEST_SKIP() << "Xvfb is not installed (scripts/setup installs xvfb)";
  struct Case {
    const char* language;
    const char* chip;
    const char* card;
  };
  // The player's 200 do not cover the 240 of the bakery, so the chip names the car park and the
  // card shows the price to save for.
  for (const Case& c : {Case{"en", "Car park: 5\u00a0cars/min", "Build the bakery\u00a0·\u00a0240"},
                        Case{"de", "Parkplatz: 5\u00a0Autos/Min.", "Bäckerei bauen\u00a0·\u00a0240"}}) {
    PlayerPastTheHints(200);
    const json run = Summary(std::string(kPhone) + "--frames 40 --lang " + c.language);
    EXPECT_EQ(Text(run, "Game/Hud/BottleneckChip/Text"), c.chip) << c.language;
    EXPECT_EQ(Text(run, "Game/Hud/NextGoalCard/Text"), c.card) << c.language;
    for (const char* path : {"Game/Hud/BottleneckChip/Text", "Game/Hud/NextGoalCard/Text"}) {
      const json* text = Object(run, path);
      ASSERT_NE(text, nullptr) << path;
      EXPECT_TRUE((*text)["text_fits"].get<bool>()) << c.language << " " << path;
    }
    const json* chip = Object(run, "Game/Hud/BottleneckChip");
    const json* card = Object(run, "Game/Hud/NextGoalCard");
    const json* topBar = Object(run, "Game/Hud/TopBar/MoneyPill");
    const json* bottomBar = Object(run, "Game/Hud/MainMenu/BottomBar/Buttons/OfficeManagerMenu");
    // Checks the four pointers together before the lines below follow them.
    ASSERT_TRUE(chip && card && topBar && bottomBar) << run["ui"].dump();
    EXPECT_GE(Edge(*chip, 1, false), Edge(*topBar, 1, true)) << "under the top bar";
    EXPECT_GE(Edge(*card, 1, false), Edge(*chip, 1, true)) << "the card under the chip";
    EXPECT_LT(Edge(*card, 1, true), Edge(*bottomBar, 1, false)) << "above the bottom bar";
    // The first shop's sign stands over the middle of the shop.
    double fruitMiddle = 0;
    for (const auto& target : run["tap_targets"]) {
      if (target["zone"] == "FRUIT") fruitMiddle = target["screen"][0].get<double>();
    }
    // Still 0 if no target of the first shop was found, which would make the comparison below
    // meaningless.
    ASSERT_GT(fruitMiddle, 0) << run["tap_targets"].dump();
    // The right edges must end more than 40 pixels left of the shop's middle, to leave room for
    // its sign.
    for (const json* box : {chip, card}) EXPECT_LT(Edge(*box, 0, true), fruitMiddle - 40) << c.language;
  }
}

TEST_F(GuideWindowTest, ATapOnTheChipOrTheCardOpensTheMenuThatMendsItAndBothHideBehindIt) {
  if (!HaveXvfb()) GTEST_SKIP() << "Xvfb is not installed (scripts/setup installs xvfb)";
  struct Case {
    double money;
    const char* target;
    const char* chip;
    const char* menu;
  };
  // With 200 the chip and the card lead to different menus. With 300 the bakery can be paid for,
  // so the chip changes its text and now opens the menu for building.
  for (const Case& c : {Case{200, "BottleneckChip", "Car park: 5\u00a0cars/min", "ParkingMenu"},
                        Case{200, "NextGoalCard", "Car park: 5\u00a0cars/min", "OfficeManagerMenu"},
                        Case{300, "BottleneckChip", "Ready to build: Bakery", "OfficeManagerMenu"}}) {
    PlayerPastTheHints(c.money);
    // The chip's text is read in a run of its own without a tap, because the chip is gone from the
    // summary once a menu is open.
    const json before = Summary(std::string(kPhone) + "--frames 20");
    EXPECT_EQ(Text(before, "Game/Hud/BottleneckChip/Text"), c.chip) << c.money;
    const json run = Summary(std::string(kPhone) + "--input-script " + Script(std::string("0.5 tap-ui ") + c.target));
    EXPECT_EQ(run["ui"]["menu"], c.menu) << c.target << " with " << c.money;
    EXPECT_EQ(Object(run, "Game/Hud/BottleneckChip"), nullptr) << "hidden while the menu is open";
    EXPECT_EQ(Object(run, "Game/Hud/NextGoalCard"), nullptr) << "hidden while the menu is open";
  }
}

}  // namespace
