#include <gtest/gtest.h>

#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>

#include "RunProcess.h"
#include "WindowedGame.h"

// A new game played in the real window by scripted touches only: the taps
// land on the buildings where the summary says they are and on the menus'
// buttons by name, as a finger would. Between the sittings the market runs
// on its own (headless, same save), as it does while a player just watches.
namespace {

using nlohmann::json;
using testing_support::HaveXvfb;

class TouchPlayTest : public testing_support::WindowedGame {
 protected:
  static int CountOf(const json& summary, const std::string& type) {
    int count = 0;
    for (const auto& target : summary["tap_targets"]) count += target["type"] == type;
    return count;
  }

  // A sitting in the window: the script's taps, then the summary.
  json Play(const std::string& script) { return Summary("--dt 0.05 --input-script " + Script(script)); }
};

TEST_F(TouchPlayTest, ANewPlayerLevelsHiresAndBuildsByTouch) {
  if (!HaveXvfb()) GTEST_SKIP() << "Xvfb is not installed (scripts/setup installs xvfb)";
  const json start = Summary("--frames 30");
  const std::string fruit = TapPointOf(start, "ZONE");

  // First sitting: open the fruit shop, hold its level-up for a second
  // (a click on press, the next after 0.5 s, then every 0.2 s: four
  // levels), hire its first employee, close the menu.
  const json first = Play("0.5 tap " + fruit +
                          "\n"
                          "1.0 hold-ui SellingPointMenu/Blocks/Upgrade/UpgradeProductButton 1\n"
                          "2.5 tap-ui SellingPointMenu/Blocks/Hire/Button\n"
                          "3.0 tap-ui SellingPointMenu/Back\n");
  EXPECT_TRUE(first["ui"]["missed_targets"].empty()) << first["ui"]["missed_targets"].dump();
  EXPECT_EQ(first["selected"]["zone"], "FRUIT");
  EXPECT_EQ(first["zones"]["FRUIT"]["level"], 5) << first["zones"]["FRUIT"].dump();
  EXPECT_EQ(first["zones"]["FRUIT"]["employeesBought"], 1);
  EXPECT_TRUE(first["ui"]["menu"].is_null()) << "the back button closes the menu";
  const json afterFirst = Saved();
  EXPECT_EQ(afterFirst["zones"]["FRUIT"]["level"], 5) << "each purchase is saved at once";
  EXPECT_EQ(afterFirst["zones"]["FRUIT"]["employeesBought"], 1);

  // The shop earns while the player watches; then the office's bar button,
  // the bakery's build button, and the menu closed.
  LeaveRunning(150);
  const json second = Play(
      "0.5 tap-ui OfficeManagerMenu\n"
      "1.5 tap-ui BuildBAKERYButton\n"
      "2.5 tap-ui OfficeManagerMenu/Back\n");
  EXPECT_TRUE(second["ui"]["missed_targets"].empty()) << second["ui"]["missed_targets"].dump();
  EXPECT_EQ(second["zones"]["BAKERY"]["level"], 1) << second["zones"]["BAKERY"].dump();
  EXPECT_TRUE(second["ui"]["menu"].is_null());
  EXPECT_EQ(Saved()["zones"]["BAKERY"]["level"], 1);

  // Later: the second lane opened from the checkouts menu (the third waits
  // for the bakery, now built), then the parking lot's upgrade.
  LeaveRunning(900);
  const json later = Summary("--frames 30");
  ASSERT_GT(later["money"].get<double>(), 1500.0 + 8000.0) << "the lane and the lot should be affordable by now";
  const json third = Play("0.5 tap " + TapPointOf(later, "CHECKOUT") +
                          "\n"
                          "1.5 tap-ui CheckoutsMenu/Rows/HireCheckoutSlot/Lock/HireCheckoutButton\n"
                          "2.5 tap-ui CheckoutsMenu/Back\n"
                          "3.0 tap " +
                          TapPointOf(later, "PARKING") +
                          "\n"
                          "4.0 tap-ui ParkingMenu/Blocks/Upgrade/UpgradeParkingButton\n"
                          "5.0 tap-ui ParkingMenu/Back\n");
  EXPECT_TRUE(third["ui"]["missed_targets"].empty()) << third["ui"]["missed_targets"].dump();
  EXPECT_EQ(third["zones"]["CHECKOUT2"]["level"], 1) << third["zones"].dump();
  EXPECT_EQ(CountOf(third, "CHECKOUT"), CountOf(later, "CHECKOUT") + 1) << "the new lane stands in the world";
  EXPECT_EQ(third["zones"]["PARKING"]["level"], 2) << third["zones"]["PARKING"].dump();
  const json afterThird = Saved();
  EXPECT_EQ(afterThird["zones"]["CHECKOUT2"]["level"], 1);
  EXPECT_EQ(afterThird["zones"]["PARKING"]["level"], 2);
}

}  // namespace
