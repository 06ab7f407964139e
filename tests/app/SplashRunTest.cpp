#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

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

TEST_F(SplashRunTest, SkipSplashOpensOnTheGame) {
  const Run skipped = Play("--skip-splash --frames 5");
  EXPECT_EQ(skipped.summary["scene"], "Game");
}

}  // namespace
