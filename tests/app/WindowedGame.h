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

  // The listed tap point of the first building of `type` ("ZONE",
  // "CHECKOUT", "PARKING", "VIP"), as "X Y".
  static std::string TapPointOf(const nlohmann::json& summary, const std::string& type) {
    for (const auto& target : summary["tap_targets"]) {
      if (target["type"] == type) {
        return std::to_string(target["screen"][0].get<int>()) + " " + std::to_string(target["screen"][1].get<int>());
      }
    }
    ADD_FAILURE() << "no " << type << " to tap in " << summary["tap_targets"].dump();
    return "0 0";
  }

  // The centre of the visible interface object whose path ends in `path`, as "X Y".
  static std::string CentreOf(const nlohmann::json& summary, const std::string& path) {
    for (const auto& object : summary["ui"]["objects"]) {
      const std::string at = object["path"];
      if (at.size() < path.size() || at.compare(at.size() - path.size(), path.size(), path) != 0) continue;
      const auto& r = object["screen"];
      return std::to_string(r[0].get<int>() + r[2].get<int>() / 2) + " " +
             std::to_string(r[1].get<int>() + r[3].get<int>() / 2);
    }
    ADD_FAILURE() << "no " << path << " on the screen";
    return "0 0";
  }

  // The market left running for `seconds` on the same save, headless.
  void LeaveRunning(int seconds) {
    const auto result = RunProcess(std::string(SHOPFRONT_BINARY) + " --headless --seconds " + std::to_string(seconds) +
                                   " --data-dir " + (folder / "data").string());
    ASSERT_EQ(result.exitCode, 0) << result.errors;
  }

  // What a fresh start of the game loads from the save: the headless
  // summary after no time at all.
  nlohmann::json Saved() {
    const auto result = RunProcess(std::string(SHOPFRONT_BINARY) + " --headless --seconds 0.05 --data-dir " +
                                   (folder / "data").string());
    EXPECT_EQ(result.exitCode, 0) << result.errors;
    return nlohmann::json::parse(LastLine(result.output));
  }

  std::filesystem::path folder;
  std::unique_ptr<VirtualDisplay> display;
  // Off for the tests of the splash itself.
  bool skipSplash = true;
};

}  // namespace testing_support
