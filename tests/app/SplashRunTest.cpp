#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

#include "PngReader.h"
#include "RunProcess.h"
#include "VirtualDisplay.h"

// The window as a player meets it: the splash, its bar and login button,
// the sign-in dialog (answered by --login-script), then the game.
namespace {

namespace fs = std::filesystem;
using nlohmann::json;
using testing_support::LastLine;
using testing_support::RunProcess;

constexpr bool kBuildHasWindow = SHOPFRONT_TEST_HAS_WINDOW;
// The bar of assets/scenes/Splash.json is full after 1.5 s.
constexpr const char* kTapLogin = "1.7 tap-ui Splash/Login\n";

class SplashRunTest : public ::testing::Test {
 protected:
  void SetUp() override {
    folder = fs::temp_directory_path() / ("shopfront_splash_window_" + std::to_string(::getpid()) + "_" +
                                          ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(folder);
    fs::create_directories(folder / "data");
    if (!kBuildHasWindow) GTEST_SKIP() << "this build has no window (SDL2 or GLES missing, or SHOPFRONT_BUILD_APP off)";
    if (!testing_support::VirtualDisplay::Available()) GTEST_SKIP() << "Xvfb is not installed";
    display = std::make_unique<testing_support::VirtualDisplay>("1080x1920x24");
    ASSERT_TRUE(display->Ready()) << "Xvfb did not start";
    std::ofstream(folder / "tap.txt") << kTapLogin;
  }
  void TearDown() override { fs::remove_all(folder); }

  struct Run {
    json summary;
    std::string log;
  };

  Run Game(const std::string& arguments) {
    const auto result = RunProcess(display->Environment() + "SDL_AUDIODRIVER=dummy " + SHOPFRONT_BINARY +
                                   " --data-dir " + (folder / "data").string() + " " + arguments);
    EXPECT_EQ(result.exitCode, 0) << result.errors;
    Run run;
    run.log = result.output + result.errors;
    try {
      run.summary = json::parse(LastLine(result.output));
    } catch (const json::exception& e) {
      ADD_FAILURE() << "no summary line: " << e.what() << "\n" << run.log;
    }
    return run;
  }

  std::string Tap() const { return " --input-script " + (folder / "tap.txt").string(); }

  static bool Shows(const json& summary, const std::string& path) {
    for (const auto& object : summary["ui"]["objects"]) {
      if (object["path"] == path) return true;
    }
    return false;
  }

  fs::path folder;
  std::unique_ptr<testing_support::VirtualDisplay> display;
};

TEST_F(SplashRunTest, AFreshPlayerSignsInThroughTheDialogAndTheSecondStartGoesStraightIn) {
  // Before the bar is full: the splash, no button yet.
  const Run filling = Game("--frames 30");
  EXPECT_EQ(filling.summary["scene"], "Splash");
  EXPECT_TRUE(Shows(filling.summary, "Splash/Loading/Bar"));
  EXPECT_FALSE(Shows(filling.summary, "Splash/Login"));

  const Run first = Game("--frames 300 --login-script succeed" + Tap());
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
  const Run second = Game("--frames 200" + Tap());
  EXPECT_EQ(second.summary["scene"], "Game") << second.log;
  EXPECT_NE(second.log.find("已登录"), std::string::npos) << second.log;
  EXPECT_EQ(second.log.find("当前未登录"), std::string::npos);
}

TEST_F(SplashRunTest, ACancelledSignInStaysOnTheSplashWithTheButton) {
  const Run cancelled = Game("--frames 240 --login-script cancel" + Tap());
  EXPECT_EQ(cancelled.summary["scene"], "Splash");
  EXPECT_TRUE(Shows(cancelled.summary, "Splash/Login"));
  EXPECT_FALSE(Shows(cancelled.summary, "Splash/SignIn"));
  EXPECT_NE(cancelled.log.find("encounter exception:80002"), std::string::npos) << cancelled.log;
  EXPECT_NE(cancelled.log.find("登录取消"), std::string::npos);
  EXPECT_FALSE(fs::exists(folder / "data" / "account_token"));
}

TEST_F(SplashRunTest, SkipSplashOpensOnTheGame) {
  const Run skipped = Game("--skip-splash --frames 5");
  EXPECT_EQ(skipped.summary["scene"], "Game");
}

}  // namespace
