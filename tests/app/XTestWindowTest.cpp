#include <gtest/gtest.h>
#include <signal.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <thread>

#include "RunProcess.h"
#include "WindowedGame.h"

// The real window, played in real time (no fixed step, no input script) by
// XTest events from xdotool on a display of its own: the mouse and the
// keyboard reach the game as a player's would. Each step waits for what the
// game writes (its log, its save, the summary file) rather than for a fixed
// time, so a loaded machine only makes the test slower.
namespace {

using nlohmann::json;
using testing_support::HaveXvfb;
using testing_support::RunProcess;

bool HaveXdotool() { return std::system("command -v xdotool >/dev/null 2>&1") == 0; }

class XTestWindowTest : public testing_support::WindowedGame {
 protected:
  static constexpr double kPatience = 60.0;  // seconds for any one step on a busy machine

  void SetUp() override {
    WindowedGame::SetUp();
    if (IsSkipped()) return;
    if (!HaveXvfb()) GTEST_SKIP() << "Xvfb is not installed (scripts/setup installs xvfb)";
    // scripts/setup installs xdotool: in CI its absence is a fault, not a reason to skip.
    if (!HaveXdotool()) {
      if (std::getenv("CI")) FAIL() << "xdotool is missing; scripts/setup installs it";
      GTEST_SKIP() << "xdotool is not installed (scripts/setup installs it)";
    }
  }

  void TearDown() override {
    if (_pid > 0) ::kill(_pid, SIGTERM);
    WindowedGame::TearDown();
  }

  std::string Path(const char* name) const { return (folder / name).string(); }

  // Where things are, from a short automated run of the same window size.
  json Layout(const std::string& options) { return Summary("--dt 0.05 " + options); }

  // The game in real time, in the background, writing its log beside.
  void Start(const std::string& options) {
    std::filesystem::remove(Path("summary.json"));
    const std::string command = Game("--summary-file " + Path("summary.json") + " " + options) + " >" +
                                Path("game.log") + " 2>&1 & echo $! >" + Path("game.pid");
    ASSERT_EQ(std::system(command.c_str()), 0);
    std::ifstream(Path("game.pid")) >> _pid;
    ASSERT_GT(_pid, 0);
    const auto found = RunProcess(display->Environment() + "timeout " + std::to_string(int(kPatience)) +
                                  " xdotool search --sync --onlyvisible --name '^Shopfront$'");
    ASSERT_EQ(found.exitCode, 0) << "the window did not appear\n" << Log();
    std::istringstream(found.output) >> _window;
    ASSERT_FALSE(_window.empty());
    Xdotool("windowfocus --sync " + _window);
  }

  void Xdotool(const std::string& arguments) {
    const auto result = RunProcess(display->Environment() + "xdotool " + arguments);
    EXPECT_EQ(result.exitCode, 0) << "xdotool " << arguments << ": " << result.errors;
  }
  // A click at a window pixel given as "X Y".
  void Click(const std::string& at) { Xdotool("mousemove --window " + _window + " " + at + " click 1"); }
  void Key(const std::string& name) { Xdotool("key --clearmodifiers " + name); }

  std::string Log() const {
    std::ifstream file(Path("game.log"));
    return std::string(std::istreambuf_iterator<char>(file), {});
  }
  int LogCount(const std::string& line) const {
    const std::string log = Log();
    int count = 0;
    for (size_t at = log.find(line); at != std::string::npos; at = log.find(line, at + 1)) ++count;
    return count;
  }

  static bool WaitFor(const std::function<bool()>& done, double seconds = kPatience) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (std::chrono::steady_clock::now() < end) {
      if (done()) return true;
      std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    return done();
  }
  // Until the game has written `line` `count` times.
  void WaitForLog(const std::string& line, int count = 1) {
    ASSERT_TRUE(WaitFor([&] { return LogCount(line) >= count; })) << "no \"" << line << "\" x" << count << "\n"
                                                                  << Log();
  }
  // A menu's show animation, 0.3 s of game time, with room to spare.
  static void LetTheMenuSettle() { std::this_thread::sleep_for(std::chrono::milliseconds(1500)); }

  // The summary the game wrote when it ended.
  json Ended() {
    const bool ended = WaitFor([&] { return std::filesystem::exists(Path("summary.json")); });
    EXPECT_TRUE(ended) << "the game did not end\n" << Log();
    if (!ended) return json::object();
    _pid = -1;
    std::ifstream file(Path("summary.json"));
    return json::parse(file);
  }

  pid_t _pid = -1;
  std::string _window;
};

// Quick clicks on a shop's Upgrade level it once each; the back key closes
// the menu, and a second press on the open market saves and quits.
TEST_F(XTestWindowTest, QuickClicksLevelOnceEachAndTheBackKeyClosesTheMenuThenQuits) {
  const std::string upgrade = "SellingPointMenu/Blocks/Upgrade/UpgradeProductButton";
  // A player past the first hints: a hint would take the second press.
  const std::string tutorialDone = R"({"TutComplete":99})";
  FreshDataFolder(tutorialDone);
  const json start = Layout("--frames 30");
  const std::string fruit = TapPointOf(start, "ZONE");
  FreshDataFolder(tutorialDone);
  const json open = Layout("--input-script " + Script("0.5 tap " + fruit + "\n") + " --frames 60");
  const std::string button = CentreOf(open, upgrade);
  FreshDataFolder(tutorialDone);

  Start("");
  WaitForLog("first frame (Game)");
  Click(fruit);
  WaitForLog("#UI# Show SellingPointMenu");
  LetTheMenuSettle();
  // Each level-up saves at once: one save more per click.
  for (int click = 1; click <= 3; ++click) {
    const int saves = LogCount("SAVE OK");
    Click(button);
    WaitForLog("SAVE OK", saves + 1);
  }
  Key("Escape");
  WaitForLog("#UI# Hide menu SellingPointMenu");
  EXPECT_FALSE(std::filesystem::exists(Path("summary.json"))) << "the first press only closed the menu";
  LetTheMenuSettle();
  Key("Escape");
  const json ended = Ended();
  EXPECT_EQ(ended["zones"]["FRUIT"]["level"], 4) << ended["zones"].dump();
  EXPECT_EQ(ended["menus_shown"], json({"SellingPointMenu"}));
  EXPECT_TRUE(ended["ui"]["menu"].is_null());
}

// "No, thanks" on the VIP offer closes it and opens nothing beneath.
TEST_F(XTestWindowTest, NoThanksOnTheVipOfferOpensNoMenu) {
  const std::string tutorialDone = R"({"TutComplete":99})";
  FreshDataFolder(tutorialDone);
  const json parked = Layout("--vip-delay 2 --frames 300");
  const std::string vip = TapPointOf(parked, "VIP");
  FreshDataFolder(tutorialDone);
  const json offered = Layout("--vip-delay 2 --frames 340 --input-script " + Script("15.5 tap " + vip + "\n"));
  const std::string noThanks = CentreOf(offered, "WatchVipVideoPopup/Close");
  FreshDataFolder(tutorialDone);

  Start("--vip-delay 2");
  // The car parks and waits: the game says so once it stands in reach.
  WaitForLog("VIP car parked, waiting for a tap");
  LetTheMenuSettle();
  Click(vip);
  WaitForLog("#UI# Show WatchVipVideoPopup");
  LetTheMenuSettle();
  Click(noThanks);
  LetTheMenuSettle();
  Key("Escape");
  const json ended = Ended();
  EXPECT_EQ(ended["menus_shown"], json({"WatchVipVideoPopup"}));
  EXPECT_TRUE(ended["selected"].is_null()) << ended["selected"].dump();
}

}  // namespace
