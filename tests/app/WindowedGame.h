#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "RunProcess.h"
#include "VirtualDisplay.h"

namespace testing_support {

inline bool HaveXvfb() { return VirtualDisplay::Available(); }

// A build without SDL2 or GLES, or with SHOPFRONT_BUILD_APP off (the arm64
// cross build), has a headless-only game that refuses to open a window.
constexpr bool kBuildHasWindow = SHOPFRONT_TEST_HAS_WINDOW;

class WindowedGame : public ::testing::Test {
 protected:
  void SetUp() override {
    folder = std::filesystem::temp_directory_path() / ("shopfront_window_" + std::to_string(::getpid()) + "_" +
                                                       ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder / "data");
    if (!kBuildHasWindow) GTEST_SKIP() << "this build has no window (SDL2 or GLES missing, or SHOPFRONT_BUILD_APP off)";
  }
  void TearDown() override { std::filesystem::remove_all(folder); }

  // An empty data folder, as a fresh install has; with `settings`, the
  // settings file it starts with.
  void FreshDataFolder(const std::string& settings = {}) {
    std::filesystem::remove_all(folder / "data");
    std::filesystem::create_directories(folder / "data");
    if (!settings.empty()) std::ofstream(folder / "data" / "settings.json") << settings;
  }

  // The game on a display of its own, started on first use.
  std::string Game(const std::string& arguments) {
    if (!display) display = std::make_unique<VirtualDisplay>("1080x1920x24");
    EXPECT_TRUE(display->Ready()) << "Xvfb did not start";
    return display->Environment() + "SDL_AUDIODRIVER=dummy " + std::string(SHOPFRONT_BINARY) +
           (skipSplash ? " --skip-splash" : "") + " --data-dir " + (folder / "data").string() + " " + arguments;
  }

  std::string Script(const std::string& text) const {
    const std::filesystem::path path = folder / "input.txt";
    std::ofstream(path) << text;
    return path.string();
  }

  struct Run {
    nlohmann::json summary = nlohmann::json::object();
    std::string log;  // what it wrote, output then errors
  };

  // Runs the game: its summary line and everything it wrote.
  Run Play(const std::string& arguments) {
    const auto result = RunProcess(Game(arguments));
    EXPECT_EQ(result.exitCode, 0) << result.errors;
    Run run;
    run.log = result.output + result.errors;
    try {
      run.summary = nlohmann::json::parse(LastLine(result.output));
    } catch (const nlohmann::json::exception& e) {
      ADD_FAILURE() << "no summary line: " << e.what() << "\n" << run.log;
    }
    return run;
  }

  // Runs the game and returns its summary line.
  nlohmann::json Summary(const std::string& arguments) { return Play(arguments).summary; }

  std::filesystem::path folder;
  std::unique_ptr<VirtualDisplay> display;
  // Off for the tests of the splash itself.
  bool skipSplash = true;
};

}  // namespace testing_support
