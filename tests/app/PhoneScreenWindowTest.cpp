#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "WindowedGame.h"

// Tall phone screens in the real window: what the summary's interface
// rectangles and tap targets say about the notch, the menus' lower edge and
// the opening view.
namespace {

using nlohmann::json;
using testing_support::HaveXvfb;

struct Phone {
  const char* name;
  int width, height;
  float safeTop, safeBottom;  // screen pixels
  float Scale() const { return static_cast<float>(width) / 1080.0f; }
  std::string Arguments() const {
    std::string arguments = "--width " + std::to_string(width) + " --height " + std::to_string(height);
    if (safeTop > 0 || safeBottom > 0) {
      arguments += " --safe-area " + std::to_string(static_cast<int>(safeTop)) + "," +
                   std::to_string(static_cast<int>(safeBottom));
    }
    return arguments;
  }
};

constexpr Phone kPhones[] = {
    {"1080x2340 with a notch", 1080, 2340, 132, 66},
    {"1440x3200 with a notch", 1440, 3200, 176, 88},
    {"1440x3200 without insets", 1440, 3200, 0, 0},
};

struct Rect {
  float x = 0, y = 0, w = 0, h = 0;
  float Bottom() const { return y + h; }
  float Right() const { return x + w; }
  bool Overlaps(const Rect& o) const { return x < o.Right() && o.x < Right() && y < o.Bottom() && o.y < Bottom(); }
};

Rect RectOf(const json& object) {
  const json& r = object["screen"];
  return {r[0].get<float>(), r[1].get<float>(), r[2].get<float>(), r[3].get<float>()};
}

// The shown object whose path ends with `suffix`.
std::optional<Rect> Find(const json& summary, const std::string& suffix) {
  for (const json& object : summary["ui"]["objects"]) {
    const std::string path = object["path"];
    if (path.size() >= suffix.size() && path.compare(path.size() - suffix.size(), suffix.size(), suffix) == 0) {
      return RectOf(object);
    }
  }
  return std::nullopt;
}

class PhoneScreenWindowTest : public testing_support::WindowedGame {};

// A new game, and a player coming back after the tutorial, open on the same view.
TEST_F(PhoneScreenWindowTest, TheOpeningViewLeavesTheNotchToTheWorldAndTheFirstSignBelowTheTopBar) {
  if (!HaveXvfb()) GTEST_SKIP() << "Xvfb is not installed (scripts/setup installs xvfb)";
  struct Start {
    const char* name;
    const char* settings;
    bool firstHint;
  };
  const Start starts[] = {{"a new game", "", true}, {"a player coming back", R"({"TutComplete":99})", false}};
  for (const Phone& phone : kPhones) {
    for (const Start& start : starts) {
      SCOPED_TRACE(std::string(phone.name) + ", " + start.name);
      FreshDataFolder(start.settings);
      const json summary = Summary(phone.Arguments() + " --frames 90");
      for (const json& object : summary["ui"]["objects"]) {
        EXPECT_EQ(object["path"].get<std::string>().rfind("Game/MenusFrame", 0), std::string::npos)
            << "drawn with no menu open: " << object["path"];
      }
      const std::optional<Rect> bar = Find(summary, "TopBar/MoneyPill");
      ASSERT_TRUE(bar);
      std::optional<float> sign;
      for (const json& target : summary["tap_targets"]) {
        if (target["zone"] == "FRUIT" && target.contains("sign")) sign = target["sign"][1].get<float>();
      }
      ASSERT_TRUE(sign) << summary["tap_targets"].dump();
      // The sign's text is about 0.4 world units high: its middle must sit
      // clear of the bar by more than half of that.
      EXPECT_GT(*sign, bar->Bottom() + 20 * phone.Scale()) << "the fruit shop's sign is under the top bar";
      if (!start.firstHint) continue;
      // The first hint stands clear of the bottom bar, which the gesture bar lifts.
      const std::optional<Rect> hint = Find(summary, "TutorialPanel");
      const std::optional<Rect> office = Find(summary, "Buttons/OfficeManagerMenu");
      ASSERT_TRUE(hint && office);
      EXPECT_LT(hint->Bottom() + 20 * phone.Scale(), office->y) << "the first hint lies on the bottom bar";
    }
  }
}

// Each menu's sheet runs from under its header to the screen's lower edge,
// under the gesture bar, with no bar of the frame below it; what is on the
// sheet stays above the gesture bar, and the office's list is cut there.
TEST_F(PhoneScreenWindowTest, EveryMenuSheetRunsToTheEdgeAndItsContentStaysAboveTheGestureBar) {
  if (!HaveXvfb()) GTEST_SKIP() << "Xvfb is not installed (scripts/setup installs xvfb)";
  struct Menu {
    const char* button;
    const char* root;
  };
  const Menu menus[] = {{"OfficeManagerMenu", "OfficeManagerMenu"},
                        {"CheckoutsMenu", "CheckoutsMenu"},
                        {"Boost", "Boost"},
                        {"Premium", "PremiumResearchesMenu"},
                        {"Settings", "SettingsMenu"}};
  for (const Phone& phone : {kPhones[0], kPhones[1]}) {
    const float safeBottom = static_cast<float>(phone.height) - phone.safeBottom;
    for (const Menu& menu : menus) {
      SCOPED_TRACE(std::string(phone.name) + ", " + menu.root);
      FreshDataFolder();
      const json summary = Summary(phone.Arguments() + " --frames 90 --input-script " +
                                   Script(std::string("0.3 tap-ui ") + menu.button));
      ASSERT_EQ(summary["ui"]["menu"], menu.root);
      if (const std::optional<Rect> footer = Find(summary, "MenusFrame/Footer")) {
        EXPECT_LT(footer->h, 1.0f) << "a bar of the frame under the sheet";
      }
      const std::string prefix = std::string("Game/MenusContainer/") + menu.root + "/";
      std::optional<Rect> sheet;
      float lowest = 0;
      for (const json& object : summary["ui"]["objects"]) {
        const std::string path = object["path"];
        if (path.rfind(prefix, 0) != 0) continue;
        if (path.size() >= 6 && path.compare(path.size() - 6, 6, "/Sheet") == 0) {
          sheet = RectOf(object);
          continue;
        }
        // A list's rows are cut by its clip, which is what shows.
        if (path.find("/Rows/") != std::string::npos) continue;
        lowest = std::max(lowest, RectOf(object).Bottom());
      }
      ASSERT_TRUE(sheet) << "the menu has no sheet";
      EXPECT_GE(sheet->Bottom(), static_cast<float>(phone.height)) << "an empty strip under the sheet";
      EXPECT_LE(sheet->y, 460 * phone.Scale()) << "the sheet starts under the header";
      EXPECT_LE(lowest, safeBottom + 1) << "content under the gesture bar";
      if (std::string(menu.root) == "OfficeManagerMenu") {
        const std::optional<Rect> list = Find(summary, "BuildingsTab/Scroll");
        ASSERT_TRUE(list);
        EXPECT_LE(list->Bottom(), safeBottom) << "the office list runs under the gesture bar";
        EXPECT_GE(list->Bottom(), safeBottom - 24 * phone.Scale() - 1) << "an empty gap under the office list";
      }
    }
  }
}

// A save left long ago with the tutorial done opens on the offer: over ten
// million, the widest amount, with a unit name beside it.
class WelcomeBackWindowTest : public testing_support::WindowedGame {
 protected:
  void SaveLeftLongAgo() {
    FreshDataFolder();
    Summary("--frames 2");
    const std::filesystem::path path = folder / "data" / "SaveSave.bytes";
    std::ifstream in(path);
    json save = json::parse(std::string(std::istreambuf_iterator<char>(in), {}));
    in.close();
    save["timestamp"] = save["timestamp"].get<int64_t>() - 7200 * 1000;
    save["gems"] = 40;
    std::ofstream(path) << save.dump();
    std::ofstream(folder / "data" / "settings.json") << R"({"TutComplete": 1})";
  }
};

// Once a multiplier is bought the offers go and Collect takes their place
// under the amount; the multiplier's pill never covers the amount.
TEST_F(WelcomeBackWindowTest, AfterAMultiplierCollectFillsTheCardAndThePillKeepsOffTheAmount) {
  if (!HaveXvfb()) GTEST_SKIP() << "Xvfb is not installed (scripts/setup installs xvfb)";
  for (const Phone& phone : {Phone{"540x960", 540, 960, 0, 0}, kPhones[0]}) {
    for (const char* lang : {"en", "de"}) {
      SCOPED_TRACE(std::string(phone.name) + " " + lang);
      SaveLeftLongAgo();
      const json offer = Summary(phone.Arguments() + " --lang " + lang + " --frames 90");
      ASSERT_EQ(offer["ui"]["menu"], "WelcomeBackMenu");
      const std::optional<Rect> card = Find(offer, "Blocks/Earned");
      const std::optional<Rect> offers = Find(offer, "Offers/VideoButton");
      ASSERT_TRUE(card && offers);
      const float spacing = offers->y - card->Bottom();

      SaveLeftLongAgo();
      const json tripled = Summary(phone.Arguments() + " --lang " + lang + " --frames 120 --input-script " +
                                   Script("1.2 tap-ui PremiumButton\n"));
      EXPECT_FALSE(Find(tripled, "Offers/VideoButton")) << "the offers are gone";
      const std::optional<Rect> collect = Find(tripled, "Collect");
      const std::optional<Rect> pill = Find(tripled, "X3Frame");
      const std::optional<Rect> amount = Find(tripled, "AmountRow/Amount");
      const std::optional<Rect> unit = Find(tripled, "AmountRow/Unit");
      ASSERT_TRUE(collect && pill && amount);
      EXPECT_NEAR(collect->y - card->Bottom(), spacing, 1.5f) << "a hole between the amount and Collect";
      EXPECT_FALSE(pill->Overlaps(*amount)) << "the x3 pill covers the amount";
      if (unit) {
        EXPECT_FALSE(pill->Overlaps(*unit)) << "the x3 pill covers the unit";
      }
    }
  }
}

}  // namespace
