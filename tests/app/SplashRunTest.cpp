#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <thread>

#include "WindowedGame.h"

// The window as a player meets it: the splash, its bar and login button,
// the sign-in dialog (answered by --login-script), then the game.
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

// The bar of assets/scenes/Splash.json is full after 1.5 s.
constexpr const char* kTapLogin = "1.7 tap-ui Splash/Login\n";

class SplashRunTest : public testing_support::WindowedGame {
 protected:
  void SetUp() override {
    WindowedGame::SetUp();
    if (IsSkipped()) return;
    if (!testing_support::HaveXvfb()) GTEST_SKIP() << "Xvfb is not installed";
    skipSplash = false;
  }

  std::string Tap() const { return " --input-script " + Script(kTapLogin); }

  static bool Shows(const json& summary, const std::string& path) {
    for (const auto& object : summary["ui"]["objects"]) {
      if (object["path"] == path) return true;
    }
    return false;
  }

  // The middle of a UI object the summary lists, as "X Y" window pixels.
  static std::string Middle(const json& summary, const std::string& path) {
    for (const auto& object : summary["ui"]["objects"]) {
      if (object["path"] != path) continue;
      const auto& r = object["screen"];
      return std::to_string(static_cast<int>(r[0].get<double>() + r[2].get<double>() / 2)) + " " +
             std::to_string(static_cast<int>(r[1].get<double>() + r[3].get<double>() / 2));
    }
    ADD_FAILURE() << path << " is not on screen";
    return "0 0";
  }
};

// The game in real time (no script, no fixed step), driven by XTest events
// as a real mouse and keyboard send them.
class RealInputSplashTest : public SplashRunTest {
 protected:
  void SetUp() override {
    SplashRunTest::SetUp();
    if (IsSkipped()) return;
    if (std::system("command -v xdotool >/dev/null 2>&1") != 0) GTEST_SKIP() << "xdotool is not installed";
  }
  void TearDown() override {
    if (const int pid = Pid(); pid > 0 && !Ended(0)) {
      ::kill(pid, SIGTERM);
      Ended(5.0);
    }
    SplashRunTest::TearDown();
  }

  void Start(const std::string& arguments) {
    const std::string out = (folder / "output").string(), pid = (folder / "pid").string();
    const std::string status = (folder / "status").string();
    const std::string command =
        "sh -c '" + Game(arguments) + " >" + out + " 2>&1 & echo $! >" + pid + "; wait $!; echo $? >" + status + "' &";
    EXPECT_EQ(std::system(command.c_str()), 0) << command;
  }
  int Pid() const {
    int pid = 0;
    std::ifstream(folder / "pid") >> pid;
    return pid;
  }
  std::string Output() const {
    std::ostringstream text;
    text << std::ifstream(folder / "output").rdbuf();
    return text.str();
  }
  // Waits up to `seconds` of real time for `line` in what the game wrote.
  bool WaitFor(const std::string& line, double seconds = 20) const {
    const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (std::chrono::steady_clock::now() < end) {
      if (Output().find(line) != std::string::npos) return true;
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return false;
  }
  // Whether the game has ended, waiting up to `seconds` of real time.
  bool Ended(double seconds) const {
    const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    for (;;) {
      if (fs::exists(folder / "status") && fs::file_size(folder / "status") > 0) return true;
      if (std::chrono::steady_clock::now() >= end) return false;
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
  }
  // xdotool on the game's display; WINDOW in `actions` is the game's window.
  void Xdotool(const std::string& actions) const {
    std::string command = display->Environment() +
                          "; export DISPLAY; W=$(xdotool search --sync --name Shopfront | head -n 1); xdotool " +
                          actions;
    for (size_t at = 0; (at = command.find("WINDOW", at)) != std::string::npos;) command.replace(at, 6, "$W");
    EXPECT_EQ(std::system(command.c_str()), 0) << actions;
  }
  static void Pause(double seconds) { std::this_thread::sleep_for(std::chrono::duration<double>(seconds)); }
};

TEST_F(SplashRunTest, AFreshPlayerSignsInThroughTheDialogAndTheSecondStartGoesStraightIn) {
  // Before the bar is full: the splash, no button yet.
  const Run filling = Play("--frames 30");
  EXPECT_EQ(filling.summary["scene"], "Splash");
  EXPECT_TRUE(Shows(filling.summary, "Splash/Loading/Bar"));
  EXPECT_FALSE(Shows(filling.summary, "Splash/Login"));

  const Run first = Play("--frames 300 --login-script succeed" + Tap());
  EXPECT_EQ(first.summary["scene"], "Game") << first.log;
  EXPECT_TRUE(first.summary["ui"]["missed_targets"].empty()) << first.summary["ui"]["missed_targets"];
  EXPECT_NE(first.log.find("当前未登录"), std::string::npos) << first.log;
  EXPECT_NE(first.log.find("#Login# signed in"), std::string::npos);
  EXPECT_FALSE(first.summary["zones"].empty()) << "the game scene runs its market";
  EXPECT_GT(first.summary["drawn_solids"].get<int>(), 0) << "and draws it";
  EXPECT_EQ(filling.summary["drawn_solids"].get<int>(), 0) << "the splash draws no world";

  const fs::path token = folder / "data" / "account_token";
  struct stat info {};
  ASSERT_EQ(::stat(token.c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 0777, 0600u);
  std::string secret;
  std::ifstream(token) >> secret;
  ASSERT_FALSE(secret.empty());
  EXPECT_EQ(first.log.find(secret), std::string::npos) << "the token reached the output";

  std::ifstream settingsFile(folder / "data" / "settings.json");
  const json settings = json::parse(settingsFile);
  std::ifstream profileFile(folder / "data" / "account.json");
  const json profile = json::parse(profileFile);
  EXPECT_EQ(settings.value("userId", ""), profile["unionId"]);

  // No script: a dialog would wait for a player who never comes.
  const Run second = Play("--frames 200" + Tap());
  EXPECT_EQ(second.summary["scene"], "Game") << second.log;
  EXPECT_NE(second.log.find("已登录"), std::string::npos) << second.log;
  EXPECT_EQ(second.log.find("当前未登录"), std::string::npos);
}

TEST_F(SplashRunTest, ACancelledSignInStaysOnTheSplashWithTheButton) {
  const Run cancelled = Play("--frames 240 --login-script cancel" + Tap());
  EXPECT_EQ(cancelled.summary["scene"], "Splash");
  EXPECT_TRUE(Shows(cancelled.summary, "Splash/Login"));
  EXPECT_TRUE(Shows(cancelled.summary, "Splash/PlayWithoutSignIn"));
  EXPECT_FALSE(Shows(cancelled.summary, "Splash/SignIn"));
  EXPECT_NE(cancelled.log.find("encounter exception:80002"), std::string::npos) << cancelled.log;
  EXPECT_NE(cancelled.log.find("登录取消"), std::string::npos);
  EXPECT_FALSE(fs::exists(folder / "data" / "account_token"));
}

// Signing in is not a wall: after a cancel the other choice still leads
// into the game, with no account made on the way.
TEST_F(SplashRunTest, AfterACancelledSignInPlayingWithoutSigningInReachesTheGame) {
  const Run played = Play("--frames 330 --login-script cancel --input-script " +
                          Script(std::string(kTapLogin) + "2.8 tap-ui Splash/PlayWithoutSignIn\n"));
  EXPECT_EQ(played.summary["scene"], "Game") << played.log;
  EXPECT_TRUE(played.summary["ui"]["missed_targets"].empty()) << played.summary["ui"]["missed_targets"];
  EXPECT_NE(played.log.find("登录取消"), std::string::npos) << "the sign-in was cancelled first";
  EXPECT_NE(played.log.find("#Login# playing without signing in"), std::string::npos);
  EXPECT_FALSE(played.summary["zones"].empty()) << "the game scene runs its market";
  EXPECT_FALSE(fs::exists(folder / "data" / "account_token"));
  std::ifstream settingsFile(folder / "data" / "settings.json");
  const json settings = json::parse(settingsFile, nullptr, false);
  EXPECT_FALSE(settings.is_object() && settings.contains("userId")) << settings;
}

// Real quick clicks (XTest: press and release a few microseconds apart) on
// the real-time window: the sign-in is cancelled, both choices stay, and
// the second reaches the game, which the back key then saves and quits.
TEST_F(RealInputSplashTest, QuickClicksCancelTheSignInThenPlayWithoutSigningIn) {
  // Where the choices are, from a scripted run of the same window.
  const Run probe = Play("--frames 120");
  const std::string login = Middle(probe.summary, "Splash/Login");
  const std::string play = Middle(probe.summary, "Splash/PlayWithoutSignIn");
  FreshDataFolder();

  Start("--login-script cancel");
  ASSERT_TRUE(WaitFor("first frame (Splash)")) << Output();
  // The bar fills in 1.5 s; on a busy machine the button may come later, and
  // a click before it lands on the bar. Below the dialog's card, a click
  // while it is open changes nothing.
  bool cancelled = false;
  for (int attempt = 0; attempt < 5 && !cancelled; ++attempt) {
    Pause(2.0);
    Xdotool("mousemove --window WINDOW " + login + " click 1");
    cancelled = WaitFor("登录取消", 3.0);
  }
  ASSERT_TRUE(cancelled) << Output();
  Pause(0.5);
  Xdotool("mousemove --window WINDOW " + play + " click 1");
  ASSERT_TRUE(WaitFor("#Login# playing without signing in")) << Output();
  Pause(2.0);
  // The back key may first put away what the game shows at its start.
  for (int press = 0; press < 5 && !Ended(1.0); ++press) Xdotool("key --window WINDOW Escape");
  ASSERT_TRUE(Ended(10.0)) << "the game did not end on the back key\n" << Output();

  std::string status;
  std::ifstream(folder / "status") >> status;
  EXPECT_EQ(status, "0") << Output();
  EXPECT_TRUE(fs::exists(folder / "data" / "SaveSave.bytes")) << "the game ran and saved on the back key";
  EXPECT_FALSE(fs::exists(folder / "data" / "account_token"));
  std::ifstream settingsFile(folder / "data" / "settings.json");
  const json settings = json::parse(settingsFile, nullptr, false);
  EXPECT_FALSE(settings.is_object() && settings.contains("userId")) << settings;
}

TEST_F(SplashRunTest, SkipSplashOpensOnTheGame) {
  const Run skipped = Play("--skip-splash --frames 5");
  EXPECT_EQ(skipped.summary["scene"], "Game");
}

}  // namespace
