#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <nlohmann/json.hpp>
#include <set>

#include <glm/glm.hpp>

#include "PngReader.h"
#include "RunProcess.h"

// The real game in a window under a virtual X server: input scripts drive
// it, and its own summary line says what happened.
namespace {

namespace fs = std::filesystem;
using nlohmann::json;
using testing_support::LastLine;
using testing_support::RunProcess;

bool HaveXvfb() { return std::system("command -v xvfb-run >/dev/null 2>&1") == 0; }

class WindowedRunTest : public ::testing::Test {
 protected:
  void SetUp() override {
    folder = fs::temp_directory_path() /
             ("shopfront_window_" + std::to_string(::getpid()) + "_" +
              ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(folder);
    fs::create_directories(folder / "data");
  }
  void TearDown() override { fs::remove_all(folder); }

  std::string Game(const std::string& arguments) const {
    // Each test program searches for a free display from its own number, so
    // tests run side by side rarely race for the same one.
    const std::string firstDisplay = std::to_string(100 + ::getpid() % 800);
    return "SDL_AUDIODRIVER=dummy xvfb-run -a -n " + firstDisplay + " -s \"-screen 0 1080x1920x24\" " +
           std::string(SHOPFRONT_BINARY) +
           " --data-dir " + (folder / "data").string() + " " + arguments;
  }

  std::string Script(const std::string& text) const {
    const fs::path path = folder / "input.txt";
    std::ofstream(path) << text;
    return path.string();
  }

  // Runs the game and returns its summary line.
  json Summary(const std::string& arguments) const {
    const auto result = RunProcess(Game(arguments));
    EXPECT_EQ(result.exitCode, 0) << result.errors;
    try {
      return json::parse(LastLine(result.output));
    } catch (const json::exception& e) {
      ADD_FAILURE() << "no summary line: " << e.what() << "\n" << result.output << result.errors;
      return json::object();
    }
  }

  fs::path folder;
};

glm::vec3 Vec3(const json& value) { return {value[0].get<float>(), value[1].get<float>(), value[2].get<float>()}; }

TEST_F(WindowedRunTest, DragPinchAndTapMoveZoomAndSelect) {
  if (!HaveXvfb()) GTEST_SKIP() << "xvfb-run is not installed (scripts/setup installs xvfb and xauth)";

  // Where the shops are on screen half a second in, before any input.
  const json before = Summary("--frames 30");
  ASSERT_TRUE(before["camera"].is_object()) << before.dump();
  const float zoomBefore = before["camera"]["zoom_factor"].get<float>();
  json shop;
  for (const auto& target : before["tap_targets"]) {
    if (target["type"] == "ZONE") {
      shop = target;
      break;
    }
  }
  ASSERT_TRUE(shop.is_object()) << "no shop to tap in " << before["tap_targets"].dump();

  // Tap the shop at the same moment, then drag the view a long way (into
  // the bounds) and spread two fingers to zoom in.
  const std::string script = Script(
      "0.5 tap " + std::to_string(shop["screen"][0].get<float>()) + " " +
      std::to_string(shop["screen"][1].get<float>()) + "\n"
      "1.0 drag 270 300 200 900 0.5\n"
      "2.5 pinch 270 480 200 0.4\n");
  const fs::path shot = folder / "shot.png";
  const json after = Summary("--frames 240 --input-script " + script + " --screenshot " + shot.string());

  ASSERT_TRUE(after["selected"].is_object()) << after.dump();
  EXPECT_EQ(after["selected"]["zone"], shop["zone"]);
  const json& camera = after["camera"];
  EXPECT_GT(glm::distance(Vec3(camera["position"]), Vec3(after["camera_start"])), 0.5f) << camera.dump();
  EXPECT_TRUE(camera["within_bounds"].get<bool>()) << camera.dump();
  EXPECT_NE(camera["zoom_factor"].get<float>(), zoomBefore) << camera.dump();
  EXPECT_GE(camera["zoom_factor"].get<float>(), 0.0f);
  EXPECT_LE(camera["zoom_factor"].get<float>(), 1.0f);

  // The last frame shows a market, not one flat colour.
  std::ifstream file(shot, std::ios::binary);
  const std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  std::string error;
  const auto image = testing_support::DecodePng(bytes, error);
  ASSERT_TRUE(image) << error;
  EXPECT_EQ(image->width, 540);
  EXPECT_EQ(image->height, 960);
  std::map<uint32_t, size_t> colours;
  for (size_t i = 0; i + 2 < image->pixels.size(); i += 3) {
    ++colours[(uint32_t(image->pixels[i]) << 16) | (uint32_t(image->pixels[i + 1]) << 8) | image->pixels[i + 2]];
  }
  EXPECT_GE(colours.size(), 20u);
  size_t largest = 0;
  for (const auto& [colour, count] : colours) largest = std::max(largest, count);
  EXPECT_LT(largest, size_t(image->width) * size_t(image->height) * 8 / 10) << "one colour fills the screen";
}

TEST_F(WindowedRunTest, TheBackKeyEndsTheGameAndSaves) {
  if (!HaveXvfb()) GTEST_SKIP() << "xvfb-run is not installed (scripts/setup installs xvfb and xauth)";
  const json summary = Summary("--frames 600 --input-script " + Script("0.5 key back\n"));
  const auto frames = summary["frames"].get<int>();
  EXPECT_GE(frames, 30);
  EXPECT_LT(frames, 40) << "the key should end the game right after it";
  EXPECT_FALSE(fs::is_empty(folder / "data")) << "nothing saved";
}

TEST_F(WindowedRunTest, AScriptedRunWithoutAFrameCountEndsSoonAfterItsScript) {
  if (!HaveXvfb()) GTEST_SKIP() << "xvfb-run is not installed (scripts/setup installs xvfb and xauth)";
  const auto result = RunProcess("timeout 60 env " + Game("--dt 0.05 --input-script " + Script("1.0 drag 10 10 60 60 0.5\n")));
  ASSERT_EQ(result.exitCode, 0) << result.errors;
  // The drag ends at 1.5 s; a game second later the run stops by itself.
  EXPECT_EQ(json::parse(LastLine(result.output))["frames"].get<int>(), 50);
}

TEST_F(WindowedRunTest, ATimingRunReportsMedianAndSlowFrames) {
  if (!HaveXvfb()) GTEST_SKIP() << "xvfb-run is not installed (scripts/setup installs xvfb and xauth)";
  const json timings = Summary("--bench-frames 20")["timings"];
  EXPECT_EQ(timings["frames"], 20);
  for (const char* part : {"simulation_ms", "drawing_ms", "total_ms"}) {
    EXPECT_GT(timings[part]["median"].get<double>(), 0.0) << part;
    EXPECT_GE(timings[part]["p99"].get<double>(), timings[part]["median"].get<double>()) << part;
  }
  EXPECT_GE(timings["total_ms"]["median"].get<double>(), timings["drawing_ms"]["median"].get<double>());
}

TEST_F(WindowedRunTest, BrokenGameDataStopsWithOneLineAndNoBoxInAnAutomatedRun) {
  if (!HaveXvfb()) GTEST_SKIP() << "xvfb-run is not installed (scripts/setup installs xvfb and xauth)";
  const fs::path assets = folder / "assets";
  fs::copy(SHOPFRONT_ASSETS_DIR, assets, fs::copy_options::recursive);
  std::ofstream(assets / "GameData.json") << "{\"FRUIT\": ";
  // A message box would wait for a click for ever; the timeout catches that.
  const auto result = RunProcess("timeout 60 env " + Game("--frames 5 --assets " + assets.string()));
  EXPECT_EQ(result.exitCode, 3) << result.errors;
  EXPECT_NE(result.errors.find("GameData"), std::string::npos) << result.errors;
  EXPECT_EQ(result.output, "");
}

TEST_F(WindowedRunTest, ABrokenInputScriptStopsBeforeTheWindowOpens) {
  // No display needed: the script is read first.
  const auto result = RunProcess(std::string(SHOPFRONT_BINARY) + " --data-dir " + (folder / "data").string() +
                                 " --frames 5 --input-script " + Script("0.5 tap 10\n"));
  EXPECT_EQ(result.exitCode, 2);
  EXPECT_NE(result.errors.find("line 1"), std::string::npos) << result.errors;
  EXPECT_NE(result.errors.find("tap X Y"), std::string::npos) << result.errors;
}

}  // namespace
