#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "RunProcess.h"
#include "VirtualDisplay.h"
#include "WindowedGame.h"

// The bar's settings and premium buttons in the real window, by scripted
// taps: what the player buys and switches is still there at the next start.
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

class SettingsAndPremiumWindowTest : public testing_support::WindowedGame {
 protected:
  void SetUp() override {
    WindowedGame::SetUp();
    if (!testing_support::HaveXvfb()) GTEST_SKIP() << "Xvfb is not installed (scripts/setup installs xvfb)";
  }

  json File(const char* name) const {
    std::ifstream in(folder / "data" / name);
    return json::parse(in);
  }
};

TEST_F(SettingsAndPremiumWindowTest, AnUpgradeBoughtAndTheSwitchesSetByTouchHoldAtTheNextStart) {
  Summary("--lang en --frames 10");
  json save = File("SaveSave.bytes");
  save["gems"] = 60;  // exactly the robotic assistance's price
  std::ofstream(folder / "data" / "SaveSave.bytes") << save.dump();

  const json first =
      Summary("--lang en --frames 240 --input-script " + Script("0.5 tap-ui Premium\n"
                                                                "1.2 tap-ui Research_ROBOTIC_ASSISTANCE/Upgrade\n"
                                                                "1.6 tap-ui PremiumResearchesMenu/Back\n"
                                                                "2.2 tap-ui Settings\n"
                                                                "2.9 tap-ui Sfx\n"
                                                                "3.2 tap-ui Deutsch\n"));
  EXPECT_TRUE(first["ui"]["missed_targets"].empty()) << first["ui"].dump();
  EXPECT_EQ(first["gems"], 0);
  EXPECT_EQ(first["language"], "de") << "the switch takes effect at once";
  EXPECT_EQ(File("SaveSave.bytes")["gems"], 0);
  const json settings = File("settings.json");
  EXPECT_EQ(settings["CheckoutSpeed"], 1);
  EXPECT_EQ(settings["IsSfxEnabled"], 0);
  EXPECT_EQ(settings["Language"], "de");

  // No language given: the player's choice stands.
  const json again = Summary("--frames 60 --input-script " + Script("0.5 tap-ui Premium\n"));
  EXPECT_EQ(again["language"], "de");
  EXPECT_EQ(again["gems"], 0);
  EXPECT_EQ(again["ui"]["menu"], "PremiumResearchesMenu");
}

// A touch on a research the gems cannot pay, in the window, in both
// languages: the button answers in words and the gems stay.
TEST_F(SettingsAndPremiumWindowTest, ATapShortOfGemsSaysNotEnoughGemsAndTakesNothing) {
  for (const auto& [language, words] : {std::pair{"en", "Not enough gems"}, {"de", "Nicht genug Edelsteine"}}) {
    SCOPED_TRACE(language);
    FreshDataFolder(R"({"TutComplete": 1})");
    const json run = Summary(std::string("--lang ") + language + " --frames 140 --input-script " +
                             Script("0.5 tap-ui Premium\n"
                                    "1.5 tap-ui Research_COMPULSIVE_CLIENTS/Upgrade\n"));
    EXPECT_TRUE(run["ui"]["missed_targets"].empty()) << run["ui"].dump();
    std::string shown;
    for (const auto& object : run["ui"]["objects"]) {
      const std::string path = object["path"];
      if (path.ends_with("/Research_COMPULSIVE_CLIENTS/Upgrade/Refused/Label")) shown = object["text"];
    }
    EXPECT_EQ(shown, words);
    EXPECT_EQ(run["gems"], 20) << "a new game's gems, untouched";
    EXPECT_FALSE(File("settings.json").contains("ClientSpeed"));
  }
}

}  // namespace
