#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "PngReader.h"
#include "WindowedGame.h"

// Every label of the gallery, the menus, the pop-ups and the splash, read
// off a screenshot: its letters against what lies behind them, as a player
// outdoors sees them.
namespace {

namespace fs = std::filesystem;
using nlohmann::json;
using testing_support::PngImage;

using Rgb = std::array<double, 3>;  // 0..255

double Linear(double channel) {
  const double c = channel / 255.0;
  return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

double Luminance(const Rgb& c) { return 0.2126 * Linear(c[0]) + 0.7152 * Linear(c[1]) + 0.0722 * Linear(c[2]); }

double Contrast(const Rgb& a, const Rgb& b) {
  const double la = Luminance(a), lb = Luminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

struct Rgba {
  Rgb rgb{};
  double alpha = 1.0;
};

Rgba ParseColour(const std::string& hex) {
  Rgba colour;
  for (int i = 0; i < 3; ++i) colour.rgb[static_cast<size_t>(i)] = std::stoi(hex.substr(1 + 2 * i, 2), nullptr, 16);
  if (hex.size() >= 9) colour.alpha = std::stoi(hex.substr(7, 2), nullptr, 16) / 255.0;
  return colour;
}

Rgb Over(const Rgba& top, const Rgb& below) {
  Rgb out{};
  for (size_t i = 0; i < 3; ++i) out[i] = top.rgb[i] * top.alpha + below[i] * (1.0 - top.alpha);
  return out;
}

double Distance(const Rgb& a, const Rgb& b) {
  return std::max({std::abs(a[0] - b[0]), std::abs(a[1] - b[1]), std::abs(a[2] - b[2])});
}

struct Rect {
  int x0, y0, x1, y1;
};

Rect Clip(const json& screen, const PngImage& image) {
  return {std::max(0, screen[0].get<int>()), std::max(0, screen[1].get<int>()),
          std::min(image.width, screen[0].get<int>() + screen[2].get<int>()),
          std::min(image.height, screen[1].get<int>() + screen[3].get<int>())};
}

Rgb PixelAt(const PngImage& image, int x, int y) {
  const uint8_t* p = image.At(x, y);
  return {double(p[0]), double(p[1]), double(p[2])};
}

// The colour most pixels of `pixels` have (in steps of 8 a channel, so a
// soft gradient counts as one colour), as their mean.
Rgb Dominant(const std::vector<Rgb>& pixels) {
  std::map<int, std::pair<int, Rgb>> buckets;
  for (const Rgb& p : pixels) {
    const int key = (int(p[0]) / 8) << 10 | (int(p[1]) / 8) << 5 | (int(p[2]) / 8);
    auto& [count, sum] = buckets[key];
    ++count;
    for (size_t i = 0; i < 3; ++i) sum[i] += p[i];
  }
  const auto most = std::max_element(buckets.begin(), buckets.end(),
                                     [](const auto& a, const auto& b) { return a.second.first < b.second.first; });
  Rgb mean{};
  for (size_t i = 0; i < 3; ++i) mean[i] = most->second.second[i] / most->second.first;
  return mean;
}

constexpr double kInkTolerance = 28.0;

struct Reading {
  bool seen = false;  // the letters' colour is on the screen there
  double contrast = 0.0;
  Rgb ink{}, background{};
};

// A label's contrast: its letters' colour (from the summary) against the
// colour that fills most of its rectangle on the screen besides them. A
// rim of 2 or more reads the letters off the background when it stands
// off both.
Reading Measure(const json& label, const PngImage& image) {
  const Rect r = Clip(label["screen"], image);
  const Rgba ink = ParseColour(label["text_color"]);
  std::vector<Rgb> all, behind;
  for (int y = r.y0; y < r.y1; ++y) {
    for (int x = r.x0; x < r.x1; ++x) all.push_back(PixelAt(image, x, y));
  }
  if (all.empty()) return {};
  const Rgb first = Dominant(all);
  const Rgb inkFirst = Over(ink, first);
  for (const Rgb& p : all) {
    if (Distance(p, inkFirst) > kInkTolerance) behind.push_back(p);
  }
  // Letters the colour of all around them: nothing but "ink" there.
  const Rgb background = behind.size() * 5 < all.size() ? inkFirst : Dominant(behind);
  Reading reading;
  reading.ink = Over(ink, background);
  reading.background = background;
  reading.seen = std::count_if(all.begin(), all.end(),
                               [&](const Rgb& p) { return Distance(p, reading.ink) <= kInkTolerance; }) >= 3;
  reading.contrast = Contrast(reading.ink, background);
  if (label.value("outline", 0.0) >= 2.0) {
    const Rgb rim = Over(ParseColour(label["outline_color"]), background);
    reading.contrast = std::max(reading.contrast, std::min(Contrast(rim, background), Contrast(reading.ink, rim)));
  }
  return reading;
}

// Large text (24 reference pixels and more) needs 3:1, the rest 4.5:1.
double Needed(const json& label) { return label.value("text_size", 0.0) >= 24.0 ? 3.0 : 4.5; }

std::string Hex(const Rgb& c) {
  std::ostringstream out;
  out << "#" << std::hex;
  for (double v : c) out << (int(std::lround(v)) < 16 ? "0" : "") << int(std::lround(v));
  return out.str();
}

bool EndsWith(const std::string& text, const std::string& end) {
  return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

bool Blank(const std::string& text) {
  return std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isspace(c); });
}

// A button's face against the ring of screen just outside it (past its
// shadow and its rounded corners).
double FaceAgainstSurroundings(const json& button, const PngImage& image) {
  const Rect r = Clip(button["screen"], image);
  constexpr int kRing = 8;
  std::vector<Rgb> face, ring;
  for (int y = std::max(0, r.y0 - kRing); y < std::min(image.height, r.y1 + kRing); ++y) {
    for (int x = std::max(0, r.x0 - kRing); x < std::min(image.width, r.x1 + kRing); ++x) {
      const bool inside = x >= r.x0 && x < r.x1 && y >= r.y0 && y < r.y1;
      const bool farOut =
          x < r.x0 - kRing / 2 || x >= r.x1 + kRing / 2 || y < r.y0 - kRing / 2 || y >= r.y1 + kRing / 2;
      if (inside) face.push_back(PixelAt(image, x, y));
      if (farOut) ring.push_back(PixelAt(image, x, y));
    }
  }
  if (face.empty() || ring.empty()) return 0.0;
  return Contrast(Dominant(face), Dominant(ring));
}

enum class Data { Gallery, Splash, Fresh, Largest, VipCar, Damaged };

struct Screen {
  const char* name;
  Data data;
  std::string script;  // after the largest market's welcome-back offer is collected, where it opens on one
  // Labels (path ends) that must be read on this screen: the faults once found there.
  std::vector<std::string> mustRead;
  // Paths (beginnings) that lie under the dim of a pop-up on this screen.
  std::vector<std::string> dimmed = {};
  // The main action, whose face must stand 3:1 off what lies around it.
  std::string mainAction = {};
};

const std::vector<Screen>& Screens() {
  static const std::vector<Screen> screens = {
      {"gallery", Data::Gallery, "", {"BuyButton/Label"}},
      {"splash", Data::Splash, "", {"Login/Label"}, {}, "Splash/Login"},
      {"welcome-back", Data::Largest, "", {"Collect/Label", "PremiumButton/Label", "VideoButton/Label"}},
      {"premium", Data::Largest, "1.0 tap-ui Collect\n2.5 tap-ui Premium\n", {"Title"}},
      {"settings", Data::Largest, "1.0 tap-ui Collect\n2.5 tap-ui Settings\n", {"English/Label", "Deutsch/Label"}},
      {"office", Data::Largest, "1.0 tap-ui Collect\n2.5 tap-ui OfficeManagerMenu\n", {}},
      {"shop", Data::Largest, "1.0 tap-ui Collect\n2.5 tap ZONE\n", {}},
      {"checkouts", Data::Largest, "1.0 tap-ui Collect\n2.5 tap CHECKOUT\n", {}},
      // The largest lot lies below the opening view: the player pans down to it.
      {"parking", Data::Largest, "1.0 tap-ui Collect\n1.5 drag 270 600 270 250 0.4\n2.5 tap PARKING\n", {}},
      {"boost", Data::Fresh, "1.0 tap-ui Boost\n", {"WatchMore/Label"}},
      {"free-gems", Data::Fresh, "1.0 tap-ui FreeGems\n", {"Watch/Label"}, {"Game/Hud/"}},
      {"save-problem", Data::Damaged, "", {}, {"Game/Hud/"}},
      {"vip-offer", Data::VipCar, "", {"Stripe/Title", "Watch/Label"}, {"Game/Hud/"}},
  };
  return screens;
}

class ContrastWindowTest : public testing_support::WindowedGame,
                           public ::testing::WithParamInterface<std::tuple<size_t, std::string>> {
 protected:
  void SetUp() override {
    WindowedGame::SetUp();
    if (IsSkipped()) return;
    if (!testing_support::HaveXvfb()) GTEST_SKIP() << "Xvfb is not installed (scripts/setup installs xvfb)";
  }

  void LargestMarket() {
    FreshDataFolder();
    fs::copy_file(fs::path(SHOPFRONT_ASSETS_DIR).parent_path() / "bench/data/largest_market/SaveSave.bytes",
                  folder / "data" / "SaveSave.bytes", fs::copy_options::overwrite_existing);
  }

  // The script with each "tap TYPE" turned into that building's tap point.
  std::string WithTapPoints(std::string script, const json& probe) {
    for (const char* type : {"ZONE", "CHECKOUT", "PARKING", "VIP"}) {
      const std::string word = std::string("tap ") + type + "\n";
      const size_t at = script.find(word);
      if (at != std::string::npos) script.replace(at, word.size(), "tap " + TapPointOf(probe, type) + "\n");
    }
    return script;
  }

  // Shows the screen in `language` and returns its summary; the screenshot
  // is `shot`.
  json Show(const Screen& screen, const std::string& language, const fs::path& shot) {
    const std::string common = "--lang " + language + " --screenshot " + shot.string() + " ";
    switch (screen.data) {
      case Data::Gallery: return Summary(common + "--ui-gallery --frames 60");
      case Data::Splash:
        // Its buttons show once the loading bar is full.
        skipSplash = false;
        FreshDataFolder();
        return Summary(common + "--frames 300");
      case Data::Damaged:
        FreshDataFolder();
        std::ofstream(folder / "data" / "SaveSave.bytes") << R"({"evolution":)";
        return Summary(common + "--frames 90");
      case Data::Fresh:
        FreshDataFolder(R"({"TutComplete":99})");
        return Summary(common + "--frames 150 --input-script " + Script(screen.script));
      case Data::VipCar: {
        // A new player whose tutorial is over, the VIP car tapped once parked.
        constexpr const char* kShort = "--dt 0.05 --vip-delay 2 ";
        FreshDataFolder(R"({"TutComplete":99})");
        const json parked = Summary(std::string(kShort) + "--frames 300");
        FreshDataFolder(R"({"TutComplete":99})");
        return Summary(common + kShort + "--frames 360 --input-script " +
                       Script("15.5 tap " + TapPointOf(parked, "VIP") + "\n"));
      }
      case Data::Largest: {
        std::string script = screen.script;
        const bool tapsBuilding = script.find("tap ZONE") != std::string::npos ||
                                  script.find("tap CHECKOUT") != std::string::npos ||
                                  script.find("tap PARKING") != std::string::npos;
        if (tapsBuilding) {
          LargestMarket();
          // The probe plays what comes before the tap, so the building stands where it will be tapped.
          const std::string beforeTap = script.substr(0, script.rfind('\n', script.find(" tap ")) + 1);
          script = WithTapPoints(script, Summary("--frames 150 --input-script " + Script(beforeTap)));
        }
        LargestMarket();
        if (script.empty()) return Summary(common + "--frames 90");
        return Summary(common + "--frames 240 --input-script " + Script(script));
      }
    }
    return {};
  }
};

TEST_P(ContrastWindowTest, EveryLabelStandsOffWhatLiesBehindIt) {
  const Screen& screen = Screens()[std::get<0>(GetParam())];
  const std::string language = std::get<1>(GetParam());
  const fs::path shot = folder / (std::string(screen.name) + "-" + language + ".png");
  const json summary = Show(screen, language, shot);
  std::ifstream file(shot, std::ios::binary);
  const std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  std::string error;
  const auto image = testing_support::DecodePng(bytes, error);
  ASSERT_TRUE(image) << error;

  std::vector<std::string> read;
  for (const json& object : summary["ui"]["objects"]) {
    if (!object.contains("text_color") || Blank(object["text"].get<std::string>())) continue;
    // A label fading in or out (the gallery's see-through toast) is passing.
    if (ParseColour(object["text_color"]).alpha < 0.99) continue;
    const std::string at = object["path"];
    if (std::any_of(screen.dimmed.begin(), screen.dimmed.end(),
                    [&](const std::string& p) { return at.rfind(p, 0) == 0; }))
      continue;
    const Reading reading = Measure(object, *image);
    // Letters not on the screen in their colour are covered (a pop-up, the
    // dim behind a menu) or fading: not what a player reads now.
    if (!reading.seen) continue;
    const std::string path = object["path"];
    read.push_back(path);
    EXPECT_GE(reading.contrast, Needed(object))
        << screen.name << " " << language << ": \"" << object["text"].get<std::string>() << "\" (" << path << ", "
        << object["text_size"] << " px) is " << Hex(reading.ink) << " on " << Hex(reading.background) << ", "
        << reading.contrast << ":1";
  }
  for (const std::string& label : screen.mustRead) {
    EXPECT_TRUE(std::any_of(read.begin(), read.end(), [&](const std::string& p) { return EndsWith(p, label); }))
        << screen.name << " " << language << ": no label " << label << " read on the screen";
  }
  if (screen.mainAction.empty()) return;
  const auto& objects = summary["ui"]["objects"];
  const auto main =
      std::find_if(objects.begin(), objects.end(), [&](const json& o) { return o["path"] == screen.mainAction; });
  ASSERT_NE(main, objects.end()) << screen.name << ": no " << screen.mainAction << " on the screen";
  EXPECT_GE(FaceAgainstSurroundings(*main, *image), 3.0)
      << screen.name << " " << language << ": the main action " << screen.mainAction
      << " does not stand off what lies around it";
}

std::string ScreenName(const ::testing::TestParamInfo<std::tuple<size_t, std::string>>& info) {
  std::string name = std::string(Screens()[std::get<0>(info.param)].name) + "_" + std::get<1>(info.param);
  std::replace(name.begin(), name.end(), '-', '_');
  return name;
}

INSTANTIATE_TEST_SUITE_P(Screens, ContrastWindowTest,
                         ::testing::Combine(::testing::Range<size_t>(0, Screens().size()),
                                            ::testing::Values(std::string("en"), std::string("de"))),
                         ScreenName);

}  // namespace
