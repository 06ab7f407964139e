/*
 * Runs the built game headless as a separate process and checks its UI through what it prints. A
 * test puts its options, and a script of timed input where it needs one, on a command line, then
 * parses the last output line as a JSON summary of clicks, missed targets and on-screen objects.
 * Runs that must fail are judged by exit code and error text instead. Each test works in a
 * temporary folder that holds the save data and any script or copied assets.
 */
#include <gtest/gtest.h>

#include <unistd.h>
#include <set>
#include <string>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "RunProcess.h"

namespace {

namespace fs = std::filesystem;
using testing_support::LastLine;
using testing_support::RunProcess;

class UiGalleryRunTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Process id plus test name keeps tests that run at the same time out of each other's folders.
    folder = fs::temp_directory_path() / ("shopfront_gallery_" + std::to_string(::getpid()) + "_" +
                                          ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // A killed run whose process id comes round again may have left files here, and old save data
    // would change the result.
    fs::remove_all(folder);
    fs::create_directories(folder / "data");
  }
  void TearDown() override { fs::remove_all(folder); }

  // Only builds the command line; RunProcess starts it. Arguments are joined unquoted, so a path
  // among them must not contain spaces.
  std::string Run(const std::string& arguments) const {
    return std::string(SHOPFRONT_BINARY) + " --headless --data-dir " + (folder / "data").string() + " " + arguments;
  }
  // Each call overwrites the same input.txt, so a run must finish before the next script is
  // written. The temporary stream closes at the end of its statement, so the text is on disk
  // before the path is returned.
  std::string Script(const std::string& text) const {
    const fs::path path = folder / "input.txt";
    std::ofstream(path) << text;
    return path.string();
  }

  fs::path folder;
};

TEST_F(UiGalleryRunTest, ATapOnANamedButtonIsCountedAndADragFromAListRowScrollsWithoutClicking) {
  const auto result =
      RunProcess(Run("--seconds 4 --ui-gallery --input-script " +
                     Script("0.5 tap-ui BuyButton\n1.0 drag-ui Row2 0 -200\n2.0 tap-ui Nowhere\n"
                            "2.2 hold-ui MaxButton 0.6\n3.0 press-ui WarnButton\n3.5 release-ui WarnButton\n"
                            "3.6 tap-ui Row1\n")));  // scrolled out of the list's viewport
  ASSERT_EQ(result.exitCode, 0) << result.errors;
  const auto summary = nlohmann::json::parse(LastLine(result.output));
  const auto& ui = summary["ui"];
  EXPECT_EQ(ui["clicks"]["BuyButton"], 1);
  EXPECT_EQ(ui["clicks"]["MaxButton"], 1);  // a long press clicks once, on the lift
  EXPECT_EQ(ui["clicks"]["WarnButton"], 1);
  // The summary is const, so indexing needs the key to exist: a widget that was never clicked must
  // still be listed, with 0.
  EXPECT_EQ(ui["clicks"]["Row2"], 0);
  // Two kinds of miss, in script order: a name that no widget has, and a row that the drag at 1.0
  // s moved out of view.
  EXPECT_EQ(ui["missed_targets"], nlohmann::json::array({"Nowhere", "Row1"}));
  // The gallery covers the market: the tap reaches no building.
  EXPECT_TRUE(summary["selected"].is_null());
  // Without this flag the loop would pass unnoticed if the button were absent from the list.
  bool sawBuy = false;
  for (const auto& object : ui["objects"]) {
    if (object["name"] != "BuyButton") continue;
    sawBuy = true;
    EXPECT_TRUE(object["pressable"].get<bool>());
  }
  EXPECT_TRUE(sawBuy);
}

TEST_F(UiGalleryRunTest, HoldingTheUpgradeButtonClicksAtZeroHalfASecondAndSevenTenthsThenFaster) {
  // Clicks of a hold come at 0, 0.5, 0.7 and 0.882 s.
  const struct {
    const char* seconds;
    // Held 0.75 s, the clicks at 0, 0.5 and 0.7 s fall inside the hold and the one at 0.882 s does
    // not, which makes 3.
    int clicks;
  } kCases[] = {{"0.1", 1}, {"0.45", 1}, {"0.55", 2}, {"0.75", 3}, {"0.95", 4}};
  // The longest hold runs from 0.5 to 1.45 s, so it has ended before the taps at 1.7 and 1.8 s.
  // SetUp runs once per test, so these runs share one data folder.
  for (const auto& c : kCases) {
    const auto result = RunProcess(Run("--seconds 2 --ui-gallery --input-script " +
                                       Script(std::string("0.5 hold-ui UpgradeButton ") + c.seconds +
                                              "\n1.7 tap-ui HireButton\n1.8 tap-ui MaxLevelButton\n")));
    ASSERT_EQ(result.exitCode, 0) << result.errors;
    const auto clicks = nlohmann::json::parse(LastLine(result.output))["ui"]["clicks"];
    EXPECT_EQ(clicks["UpgradeButton"], c.clicks) << "held " << c.seconds << " s";
    // The new game's money pays for neither 5,000 nor a level at its maximum.
    EXPECT_EQ(clicks["HireButton"], 0);
    EXPECT_EQ(clicks["MaxLevelButton"], 0);
  }
}

TEST_F(UiGalleryRunTest, EveryWidgetStaysInsideTheSafeAreaAndNoTextRunsOut) {
  const auto result = RunProcess(Run("--seconds 0.1 --ui-gallery --width 1080 --height 2340 --safe-area 132,66"));
  ASSERT_EQ(result.exitCode, 0) << result.errors;
  const auto objects = nlohmann::json::parse(LastLine(result.output))["ui"]["objects"];
  // An empty list would satisfy every check in the loop below.
  ASSERT_GT(objects.size(), 20u);
  for (const auto& object : objects) {
    const std::string path = object["path"];
    if (object.contains("text")) {
      EXPECT_TRUE(object["text_fits"].get<bool>()) << path;
    }
    // The background fills the screen; list rows are cut to their viewport.
    if (path == "Gallery" || path.find("/List/Rows/") != std::string::npos) continue;
    // Left, top, width and height in pixels. With 132 kept free above and 66 below, a widget must
    // lie between y = 132 and y = 2274.
    const auto& r = object["screen"];
    EXPECT_GE(r[0].get<double>(), 0) << path;
    EXPECT_GE(r[1].get<double>(), 132) << path;
    EXPECT_LE(r[0].get<double>() + r[2].get<double>(), 1080) << path;
    EXPECT_LE(r[1].get<double>() + r[3].get<double>(), 2340 - 66) << path;
  }
}

TEST_F(UiGalleryRunTest, WithoutTheGalleryTheSummaryListsTheGamesTopAndBottomBars) {
  const auto result = RunProcess(Run("--seconds 0.5"));
  ASSERT_EQ(result.exitCode, 0) << result.errors;
  const auto objects = nlohmann::json::parse(LastLine(result.output))["ui"]["objects"];
  std::set<std::string> paths;
  for (const auto& object : objects) paths.insert(object["path"].get<std::string>());
  for (const char* path : {"Game/Hud/TopBar/MoneyPill/MoneyRow/Money", "Game/Hud/TopBar/MoneyPill/ProfitPerMinute",
                           "Game/Hud/TopBar/GemsPill/Gems", "Game/Hud/MainMenu/BottomBar/Buttons/OfficeManagerMenu"}) {
    EXPECT_TRUE(paths.count(path)) << path << " in " << result.output;
  }
  // The gallery's root object has exactly this path, so its absence shows that the gallery was not
  // built.
  EXPECT_FALSE(paths.count("Gallery"));
}

TEST_F(UiGalleryRunTest, ABrokenLayoutStopsStartUpWithOneLineNamingFileObjectAndKey) {
  const fs::path assets = folder / "assets";
  // The broken layout goes into a copy, so the real assets that other tests use stay intact.
  fs::copy(SHOPFRONT_ASSETS_DIR, assets, fs::copy_options::recursive);
  std::ofstream(assets / "ui" / "shop.json")
      << R"({"root": {"name": "Shop", "children": [{"name": "Price", "text": {"size": -4}}]}})";
  const auto result = RunProcess(Run("--seconds 1 --assets " + assets.string()));
  // Bad content exits with 3, while a bad command-line option exits with 2.
  EXPECT_EQ(result.exitCode, 3);
  EXPECT_EQ(LastLine(result.errors), "error: " + (assets / "ui" / "shop.json").string() +
                                         ": object \"Shop/Price\": key \"text.size\": expected a number of 0 or more");
}

TEST_F(UiGalleryRunTest, TheSafeAreaOptionTakesTwoWholePixelCounts) {
  // One number too few, a negative one, no numbers at all, and one too many.
  for (const char* bad : {"12", "12,-3", "a,b", "1,2,3"}) {
    const auto result = RunProcess(Run(std::string("--safe-area ") + bad));
    EXPECT_EQ(result.exitCode, 2) << bad << ": " << result.errors;
    EXPECT_NE(result.errors.find("--safe-area"), std::string::npos) << bad;
  }
}

}  // namespace
