#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <set>

#include <glm/glm.hpp>

#include "PngReader.h"
#include "RunProcess.h"
#include "VirtualDisplay.h"
#include "WindowedGame.h"

// The real game in a window under a virtual X server: input scripts drive
// it, and its own summary line says what happened.
namespace {

namespace fs = std::filesystem;
using nlohmann::json;
using testing_support::LastLine;
using testing_support::RunProcess;

using testing_support::HaveXvfb;

class WindowedRunTest : public testing_support::WindowedGame {};

glm::vec3 Vec3(const json& value) { return {value[0].get<float>(), value[1].get<float>(), value[2].get<float>()}; }

TEST_F(WindowedRunTest, DragPinchAndTapMoveZoomAndSelect) {
  if (!HaveXvfb()) GTEST_SKIP() << "Xvfb is not installed (scripts/setup installs xvfb)";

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

  // Tap the shop at the same moment (its menu opens), close the menu, then
  // drag the view a long way (into the bounds) and spread two fingers.
  const std::string script = Script("0.5 tap " + std::to_string(shop["screen"][0].get<float>()) + " " +
                                    std::to_string(shop["screen"][1].get<float>()) +
                                    "\n"
                                    "1.2 tap-ui SellingPointMenu/Back\n"
                                    "2.0 drag 270 300 200 900 0.5\n"
                                    "3.5 pinch 270 480 200 0.4\n");
  const fs::path shot = folder / "shot.png";
  const json after = Summary("--frames 300 --input-script " + script + " --screenshot " + shot.string());

  ASSERT_TRUE(after["selected"].is_object()) << after.dump();
  EXPECT_EQ(after["selected"]["zone"], shop["zone"]);
  // The menu's back button was there to press; the drag below pans only
  // once the menu has gone.
  EXPECT_TRUE(after["ui"]["missed_targets"].empty()) << after["ui"].dump();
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

// In the real window a scripted tap on a named button of the gallery reaches
// the interface, is counted as that button's click and selects nothing behind.
TEST_F(WindowedRunTest, ATapOnANamedGalleryButtonIsCountedInTheWindow) {
  if (!HaveXvfb()) GTEST_SKIP() << "Xvfb is not installed (scripts/setup installs xvfb)";
  const json summary = Summary("--ui-gallery --frames 60 --input-script " +
                               Script("0.3 tap-ui BuyButton\n0.6 tap-ui MaxButton\n0.7 tap-ui MaxButton\n"));
  ASSERT_TRUE(summary["ui"].is_object()) << summary.dump();
  EXPECT_EQ(summary["ui"]["clicks"]["BuyButton"], 1) << summary["ui"].dump();
  EXPECT_EQ(summary["ui"]["clicks"]["MaxButton"], 2) << summary["ui"].dump();
  EXPECT_TRUE(summary["ui"]["missed_targets"].empty()) << summary["ui"].dump();
  EXPECT_TRUE(summary["selected"].is_null()) << summary["selected"].dump();
}

TEST_F(WindowedRunTest, TheBackKeyEndsTheGameAndSaves) {
  if (!HaveXvfb()) GTEST_SKIP() << "Xvfb is not installed (scripts/setup installs xvfb)";
  FreshDataFolder(R"({"TutComplete":99})");  // a hint would take the key first
  const json summary = Summary("--frames 600 --input-script " + Script("0.5 key back\n"));
  const auto frames = summary["frames"].get<int>();
  EXPECT_GE(frames, 30);
  EXPECT_LT(frames, 40) << "the key should end the game right after it";
  EXPECT_FALSE(fs::is_empty(folder / "data")) << "nothing saved";
}

// The game killed while the welcome-back offer is open loses nothing: the
// next start offers the same payout, and collecting it by touch pays it once.
TEST_F(WindowedRunTest, AWelcomeBackOfferSurvivesAKillAndIsPaidOnceWhenCollected) {
  if (!HaveXvfb()) GTEST_SKIP() << "Xvfb is not installed (scripts/setup installs xvfb)";
  const fs::path save = folder / "data" / "SaveSave.bytes";
  const auto readSave = [&save] {
    std::ifstream in(save);
    return json::parse(std::string(std::istreambuf_iterator<char>(in), {}));
  };
  // A game saved two hours ago, its tutorial done.
  ASSERT_EQ(RunProcess("env " + Game("--headless --seconds 1")).exitCode, 0);
  json old = readSave();
  old["timestamp"] = old["timestamp"].get<long long>() - 7200;
  std::ofstream(save) << old.dump();
  std::ofstream(folder / "data" / "settings.json") << R"({"TutComplete":1})";

  // Killed once the offer is on screen (it is saved as it opens).
  const std::string killed = "env " + Game("--frames 100000") + " >/dev/null 2>&1 & pid=$!; i=0; " +
                             "while [ $i -lt 600 ] && ! grep -q '\"moneyPending\":[1-9]' " + save.string() +
                             "; do sleep 0.1; i=$((i+1)); done; sleep 0.5; kill -KILL $pid; wait $pid; echo $?";
  const auto run = RunProcess(killed);
  EXPECT_EQ(LastLine(run.output), "137") << "the game should have been killed: " << run.output << run.errors;
  const json afterKill = readSave();
  const double offer = afterKill.value("moneyPending", 0.0);
  ASSERT_GT(offer, 1000) << afterKill.dump();
  EXPECT_DOUBLE_EQ(afterKill["money"].get<double>(), 200 + offer) << "the saved money holds the open offer";

  const json summary = Summary("--frames 150 --input-script " + Script("1.5 tap-ui Collect\n"));
  EXPECT_TRUE(summary["ui"]["missed_targets"].empty()) << summary["ui"].dump();
  EXPECT_DOUBLE_EQ(summary["money"].get<double>(), 200 + offer) << "offered again and paid once";
  EXPECT_DOUBLE_EQ(summary["money_pending"].get<double>(), 0);
  const json collected = readSave();
  EXPECT_DOUBLE_EQ(collected["money"].get<double>(), 200 + offer);
  EXPECT_DOUBLE_EQ(collected.value("moneyPending", 0.0), 0);
}

TEST_F(WindowedRunTest, AScriptedRunWithoutAFrameCountEndsSoonAfterItsScript) {
  if (!HaveXvfb()) GTEST_SKIP() << "Xvfb is not installed (scripts/setup installs xvfb)";
  const auto result =
      RunProcess("timeout 60 env " + Game("--dt 0.05 --input-script " + Script("1.0 drag 10 10 60 60 0.5\n")));
  ASSERT_EQ(result.exitCode, 0) << result.errors;
  // The drag ends at 1.5 s; a game second later the run stops by itself.
  EXPECT_EQ(json::parse(LastLine(result.output))["frames"].get<int>(), 50);
}

// --open-menu on the layout of one of the game's own menus opens that menu
// with the market it shows; it used to make a second menu of the same name,
// which freed the first under its running animations.
TEST_F(WindowedRunTest, OpenMenuOnAGameMenuOpensThatMenu) {
  if (!HaveXvfb()) GTEST_SKIP() << "Xvfb is not installed (scripts/setup installs xvfb)";
  const std::pair<const char*, const char*> cases[] = {
      {"menu_parking", "ParkingMenu"},
      {"menu_multiply_earnings", "Boost"},
      {"menu_premium", "PremiumResearchesMenu"},
      {"menu_office_manager", "OfficeManagerMenu"},
  };
  for (const auto& [layout, menu] : cases) {
    SCOPED_TRACE(layout);
    FreshDataFolder();
    const json summary = Summary(std::string("--frames 90 --open-menu ") + layout);
    EXPECT_EQ(summary["ui"]["menu"], menu);
  }
}

TEST_F(WindowedRunTest, ATimingRunReportsMedianAndSlowFrames) {
  if (!HaveXvfb()) GTEST_SKIP() << "Xvfb is not installed (scripts/setup installs xvfb)";
  const json timings = Summary("--bench-frames 20")["timings"];
  EXPECT_EQ(timings["frames"], 20);
  for (const char* part : {"simulation_ms", "drawing_ms", "total_ms"}) {
    EXPECT_GT(timings[part]["median"].get<double>(), 0.0) << part;
    EXPECT_GE(timings[part]["p99"].get<double>(), timings[part]["median"].get<double>()) << part;
  }
  EXPECT_GE(timings["total_ms"]["median"].get<double>(), timings["drawing_ms"]["median"].get<double>());
  EXPECT_GT(timings["process_cpu_ms_per_frame"].get<double>(), 0);
}

TEST_F(WindowedRunTest, BrokenGameDataStopsWithOneLineAndNoBoxInAnAutomatedRun) {
  if (!HaveXvfb()) GTEST_SKIP() << "Xvfb is not installed (scripts/setup installs xvfb)";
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

TEST_F(WindowedRunTest, ADataFolderThatIsAFileStopsBeforeTheWindowOpens) {
  // No display needed: the folder is checked before the window opens, and
  // the file in its place is left as it was.
  const fs::path file = folder / "not-a-folder";
  std::ofstream(file) << "kept";
  const auto result = RunProcess(std::string(SHOPFRONT_BINARY) + " --data-dir " + file.string() + " --frames 5");
  EXPECT_EQ(result.exitCode, 2);
  EXPECT_NE(result.errors.find("--data-dir " + file.string() + ": it is a file"), std::string::npos) << result.errors;
  std::ifstream kept(file);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(kept), {}), "kept");
}

}  // namespace
