#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "WindowedGame.h"

// Every text of every menu fits its box, in each language, on the small
// phone and on the tall one with a notch: a market with every shop built,
// each menu opened as a player opens it, the summary's "text_fits" read.
namespace {

using nlohmann::json;
using testing_support::HaveXvfb;

class MenuTextsWindowTest : public testing_support::WindowedGame {
 protected:
  // The benchmark's market with every shop built at its top level; without
  // the estate agency, the office lists the dearest build price there is.
  void LargestMarket(bool withoutEstateAgency = false) {
    FreshDataFolder();
    const std::filesystem::path source =
        std::filesystem::path(SHOPFRONT_ASSETS_DIR) / ".." / "bench" / "data" / "largest_market" / "SaveSave.bytes";
    json save = json::parse(std::ifstream(source));
    if (withoutEstateAgency) save["zones"].erase("HOUSE");
    std::ofstream(folder / "data" / "SaveSave.bytes", std::ios::binary) << save.dump();
  }

  // The texts of `summary` that run out of their boxes, with the menu shown.
  static std::vector<std::string> TextsThatDoNotFit(const json& summary) {
    std::vector<std::string> clipped;
    for (const auto& object : summary["ui"]["objects"]) {
      if (object.contains("text_fits") && !object["text_fits"].get<bool>()) {
        clipped.push_back(object["path"].get<std::string>() + " \"" + object["text"].get<std::string>() + "\"");
      }
    }
    return clipped;
  }
};

TEST_F(MenuTextsWindowTest, EveryMenusTextsFitInBothLanguagesOnBothPhones) {
  if (!HaveXvfb()) GTEST_SKIP() << "Xvfb is not installed (scripts/setup installs xvfb)";
  const std::vector<std::string> screens = {"--width 540 --height 960",
                                            "--width 1080 --height 2340 --safe-area 132,66"};
  // The buttons of the bottom bar, and the office's tabs after it opens.
  const std::map<std::string, std::string> barMenus = {
      {"office", "tap-ui OfficeManagerMenu"},
      {"office stats", "tap-ui OfficeManagerMenu\n3.5 tap-ui StatsTabButton"},
      {"office training", "tap-ui OfficeManagerMenu\n3.5 tap-ui ResearchesTabButton"},
      {"checkouts", "tap-ui CheckoutsMenu"},
      {"boost", "tap-ui Boost"},
      {"premium", "tap-ui Premium"},
      {"settings", "tap-ui Settings"},
  };
  for (const char* language : {"en", "de"}) {
    for (const std::string& screen : screens) {
      const std::string game = "--dt 0.05 --lang " + std::string(language) + " " + screen;
      LargestMarket();
      // The market was last played long ago: it opens on the welcome-back offer.
      const json welcome = Summary(game + " --frames 120");
      ASSERT_EQ(welcome["ui"]["menu"], "WelcomeBackMenu") << welcome.dump();
      EXPECT_EQ(TextsThatDoNotFit(welcome), std::vector<std::string>{}) << language << " " << screen << " welcome";
      // The open market: both bars, the chip and the card.
      LargestMarket();
      const json market = Summary(game + " --frames 90 --input-script " + Script("1.0 tap-ui Collect\n"));
      ASSERT_TRUE(market["ui"]["menu"].is_null()) << market["ui"]["menu"];
      EXPECT_EQ(TextsThatDoNotFit(market), std::vector<std::string>{}) << language << " " << screen << " market";

      std::map<std::string, std::string> menus = barMenus;
      for (const auto& target : welcome["tap_targets"]) {
        const std::string name = target[target["type"] == "ZONE" ? "zone" : "type"].get<std::string>();
        menus.emplace(name, "tap " + std::to_string(target["screen"][0].get<int>()) + " " +
                                std::to_string(target["screen"][1].get<int>()));
      }
      for (const auto& [menu, action] : menus) {
        LargestMarket();
        const json summary =
            Summary(game + " --frames 140 --input-script " + Script("1.0 tap-ui Collect\n2.5 " + action + "\n"));
        EXPECT_FALSE(summary["menus_shown"].empty()) << menu;
        EXPECT_EQ(TextsThatDoNotFit(summary), std::vector<std::string>{}) << language << " " << screen << " " << menu;
      }
      // The estate agency's price, the longest a button shows ("240,000 Mrd.").
      LargestMarket(true);
      const json office = Summary(game + " --frames 140 --input-script " +
                                  Script("1.0 tap-ui Collect\n2.5 tap-ui OfficeManagerMenu\n"));
      EXPECT_EQ(TextsThatDoNotFit(office), std::vector<std::string>{}) << language << " " << screen << " price";
      // The hint that no video is ready, over the boost menu.
      LargestMarket();
      const json tip = Summary(game + " --video never-load --frames 100 --input-script " +
                               Script("1.0 tap-ui Collect\n2.5 tap-ui Boost\n4.0 tap-ui WatchMore\n"));
      EXPECT_EQ(TextsThatDoNotFit(tip), std::vector<std::string>{}) << language << " " << screen << " no video";
    }
  }
}

}  // namespace
