#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "RunProcess.h"
#include "WindowedGame.h"

// The window played the way a real mouse and a quick finger play it: a
// `click` is a press and release in one frame through SDL's mouse events,
// a `tap-ui NAME 0` a finger down and up in one frame. Taps that work when
// held for a few frames must work as quickly too.
namespace {

using nlohmann::json;
using testing_support::HaveXvfb;

class QuickTapWindowTest : public testing_support::WindowedGame {
 protected:
  static constexpr const char* kUpgradeShop = "SellingPointMenu/Blocks/Upgrade/UpgradeProductButton";
  static constexpr const char* kUpgradeLane = "CheckoutsMenu/Rows/Lanes/CheckoutUpgradeSlot1/UpgradeCheckout1Button";

  json Play(const std::string& script, const std::string& options = "") {
    return Summary("--dt 0.05 " + options + " --input-script " + Script(script));
  }
};

TEST_F(QuickTapWindowTest, QuickClicksOnAShopsUpgradeLevelItOnceEach) {
  if (!HaveXvfb()) GTEST_SKIP() << "Xvfb is not installed (scripts/setup installs xvfb)";
  const std::string fruit = TapPointOf(Summary("--frames 30"), "ZONE");

  // Quick fingers on the button by name: two levels.
  const std::string upgrade = kUpgradeShop;
  const json fingers = Play("0.5 click " + fruit + "\n1.5 tap-ui " + upgrade + " 0\n2.0 tap-ui " + upgrade + " 0\n");
  EXPECT_TRUE(fingers["ui"]["missed_targets"].empty()) << fingers["ui"]["missed_targets"].dump();
  EXPECT_EQ(fingers["ui"]["menu"], "SellingPointMenu") << "the click on the shop opened its menu";
  EXPECT_EQ(fingers["zones"]["FRUIT"]["level"], 3) << fingers["zones"]["FRUIT"].dump();

  // Three mouse clicks where the button is, on a new game: three levels.
  const std::string button = CentreOf(fingers, upgrade);
  FreshDataFolder();
  const json mouse =
      Play("0.5 click " + fruit + "\n1.5 click " + button + "\n2.0 click " + button + "\n2.5 click " + button + "\n");
  EXPECT_EQ(mouse["zones"]["FRUIT"]["level"], 4) << mouse["zones"]["FRUIT"].dump();
  EXPECT_EQ(Saved()["zones"]["FRUIT"]["level"], 4);
}

// The VIP offer closed by its "No, thanks", quickly or held, by finger or
// by the back key, and the video closed by its ×: the touch that closes
// one never selects what lies beneath it.
TEST_F(QuickTapWindowTest, ATouchThatClosesAPopUpNeverReachesTheWorldBeneath) {
  if (!HaveXvfb()) GTEST_SKIP() << "Xvfb is not installed (scripts/setup installs xvfb)";
  const std::string tutorialDone = R"({"TutComplete":99})";
  const std::string vipSoon = "--vip-delay 2 ";
  // The view dragged up first, so that the car park lies under "No, thanks".
  const std::string pan = "1.0 drag 270 600 270 420 0.5\n";
  FreshDataFolder(tutorialDone);
  const std::string vip =
      TapPointOf(Summary("--dt 0.05 " + vipSoon + "--frames 300 --input-script " + Script(pan)), "VIP");

  const struct {
    const char* name;
    std::string closing;  // script lines after the VIP car's offer opens
    std::vector<std::string> shown;
  } kCases[] = {
      {"a quick \"No, thanks\"", "16.5 tap-ui WatchVipVideoPopup/Close 0\n", {"WatchVipVideoPopup"}},
      {"a held \"No, thanks\"", "16.5 tap-ui WatchVipVideoPopup/Close\n", {"WatchVipVideoPopup"}},
      {"the back key", "16.5 key escape\n", {"WatchVipVideoPopup"}},
      {"the video's x",
       "16.5 tap-ui WatchVipVideoPopup/Watch 0\n24.0 tap-ui LocalVideo/Close 0\n",
       {"WatchVipVideoPopup", "LocalVideo"}},
  };
  for (const auto& c : kCases) {
    FreshDataFolder(tutorialDone);
    const json played = Play(pan + "15.5 tap " + vip + "\n" + c.closing, vipSoon + "--frames 1000");
    EXPECT_TRUE(played["ui"]["missed_targets"].empty()) << c.name << ": " << played["ui"]["missed_targets"].dump();
    EXPECT_EQ(played["menus_shown"], json(c.shown)) << c.name;
    EXPECT_TRUE(played["ui"]["menu"].is_null()) << c.name;
    EXPECT_TRUE(played["selected"].is_null()) << c.name << ": " << played["selected"].dump();
    EXPECT_EQ(played["frames"], 1000) << c.name << ": closing the offer does not quit";
    EXPECT_EQ(played["vip"]["cars_left"], 1) << c.name << ": the car drives away";
  }
}

TEST_F(QuickTapWindowTest, HoldingACheckoutLanesUpgradeRepeatsAndAQuickTapLevelsOnce) {
  if (!HaveXvfb()) GTEST_SKIP() << "Xvfb is not installed (scripts/setup installs xvfb)";
  FreshDataFolder(R"({"TutComplete":99})");
  LeaveRunning(2400);
  const json before = Summary("--frames 30");
  ASSERT_GT(before["money"].get<double>(), 3000.0) << "enough for five levels of the lane";
  const std::string lane = kUpgradeLane;
  // A one-second hold clicks at 0, 0.5, 0.7 and 0.9 s: four levels; then
  // one quick tap, one more.
  const json played =
      Play("0.5 click " + TapPointOf(before, "CHECKOUT") + "\n1.5 hold-ui " + lane + " 1\n3.5 tap-ui " + lane + " 0\n");
  EXPECT_TRUE(played["ui"]["missed_targets"].empty()) << played["ui"]["missed_targets"].dump();
  EXPECT_EQ(played["zones"]["CHECKOUT1"]["level"], 6) << played["zones"]["CHECKOUT1"].dump();
}

TEST_F(QuickTapWindowTest, TheBackKeyClosesTheMenuFirstThenSavesAndQuits) {
  if (!HaveXvfb()) GTEST_SKIP() << "Xvfb is not installed (scripts/setup installs xvfb)";
  FreshDataFolder(R"({"TutComplete":99})");
  const std::string fruit = TapPointOf(Summary("--frames 30"), "ZONE");
  FreshDataFolder(R"({"TutComplete":99})");
  const json played = Summary("--dt 0.05 --frames 400 --input-script " +
                              Script("0.5 click " + fruit + "\n2.0 key escape\n4.0 key escape\n"));
  EXPECT_EQ(played["menus_shown"], json({"SellingPointMenu"}));
  EXPECT_TRUE(played["ui"]["menu"].is_null()) << "the first press closed the menu";
  // The second press, on the open market, ended the run at 4 s.
  EXPECT_GE(played["frames"].get<int>(), 80);
  EXPECT_LT(played["frames"].get<int>(), 100);
  EXPECT_EQ(Saved()["money"], played["money"]) << "the quitting press saved";
}

// A new player's first hint lies over the market: the back key closes it,
// as it closes a pop-up, and the game goes on.
TEST_F(QuickTapWindowTest, TheBackKeyClosesAHintInsteadOfQuitting) {
  if (!HaveXvfb()) GTEST_SKIP() << "Xvfb is not installed (scripts/setup installs xvfb)";
  // The next hint comes a second after the first has gone: 1.5 s is between.
  const json played = Summary("--dt 0.05 --frames 30 --input-script " + Script("1.0 key escape\n"));
  EXPECT_EQ(played["frames"], 30) << "the press on the hint ended the game";
  EXPECT_EQ(played["tutorial"]["stored"], 1) << "the first hint had shown";
  EXPECT_EQ(played["tutorial"]["open"], 0) << "and the press closed it";
}

// A new game played by quick clicks alone (no holds): mouse clicks on the
// buildings where the summary lists them, quick taps on the menus' buttons
// by name; between the sittings the market runs on its own, headless.
TEST_F(QuickTapWindowTest, ANewGamePlayedByQuickClicksAloneBuildsTheBakeryASecondLaneAndALargerCarPark) {
  if (!HaveXvfb()) GTEST_SKIP() << "Xvfb is not installed (scripts/setup installs xvfb)";
  const std::string fruit = TapPointOf(Summary("--frames 30"), "ZONE");
  std::string levels;
  for (const char* at : {"1.0", "1.3", "1.6", "1.9"}) levels += std::string(at) + " tap-ui " + kUpgradeShop + " 0\n";
  const json first = Play("0.5 click " + fruit + "\n" + levels +
                          "2.5 tap-ui SellingPointMenu/Blocks/Hire/Button 0\n"
                          "3.0 tap-ui SellingPointMenu/Back 0\n");
  EXPECT_TRUE(first["ui"]["missed_targets"].empty()) << first["ui"]["missed_targets"].dump();
  EXPECT_EQ(first["zones"]["FRUIT"]["level"], 5) << first["zones"]["FRUIT"].dump();
  EXPECT_EQ(first["zones"]["FRUIT"]["employeesBought"], 1);

  LeaveRunning(150);
  const json second = Play(
      "0.5 tap-ui OfficeManagerMenu 0\n"
      "1.5 tap-ui BuildBAKERYButton 0\n"
      "2.5 tap-ui OfficeManagerMenu/Back 0\n");
  EXPECT_TRUE(second["ui"]["missed_targets"].empty()) << second["ui"]["missed_targets"].dump();
  EXPECT_EQ(second["zones"]["BAKERY"]["level"], 1) << second["zones"]["BAKERY"].dump();

  LeaveRunning(900);
  const json later = Summary("--frames 30");
  ASSERT_GT(later["money"].get<double>(), 1500.0 + 8000.0) << "the lane and the lot should be affordable by now";
  const json third = Summary("--dt 0.05 --summary-file " + (folder / "summary.json").string() + " --input-script " +
                             Script("0.5 click " + TapPointOf(later, "CHECKOUT") +
                                    "\n"
                                    "1.5 tap-ui CheckoutsMenu/Rows/HireCheckoutSlot/Lock/HireCheckoutButton 0\n"
                                    "2.5 tap-ui CheckoutsMenu/Back 0\n"
                                    "3.0 click " +
                                    TapPointOf(later, "PARKING") +
                                    "\n"
                                    "4.0 tap-ui ParkingMenu/Blocks/Upgrade/UpgradeParkingButton 0\n"
                                    "5.0 tap-ui ParkingMenu/Back 0\n"));
  EXPECT_TRUE(third["ui"]["missed_targets"].empty()) << third["ui"]["missed_targets"].dump();
  EXPECT_EQ(third["menus_shown"], json({"CheckoutsMenu", "ParkingMenu"}));
  // The summary file tells the same as the summary line.
  std::ifstream file(folder / "summary.json");
  const json written = json::parse(file);
  EXPECT_EQ(written, third);
  EXPECT_EQ(written["zones"]["BAKERY"]["level"], 1);
  EXPECT_EQ(written["zones"]["CHECKOUT2"]["level"], 1) << written["zones"].dump();
  EXPECT_EQ(written["zones"]["PARKING"]["level"], 2) << written["zones"].dump();
  EXPECT_EQ(Saved()["zones"]["PARKING"]["level"], 2);
}

}  // namespace
