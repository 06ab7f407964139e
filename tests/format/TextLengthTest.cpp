// The texts fit where they are shown: labels their boxes, tutorial hints
// the time they stay up. The budgets are the ones docs/localisation.md
// gives translators; a text over its budget fails here with its length.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <regex>
#include <string>
#include <vector>

#include "engine/Localization.h"
#include "engine/Resources.h"

namespace {

namespace fs = std::filesystem;

// Characters as the player sees them: UTF-8 code points.
size_t Characters(const std::string& text) {
  size_t count = 0;
  for (unsigned char c : text) count += (c & 0xC0) != 0x80;
  return count;
}

std::vector<std::string> Languages() {
  std::vector<std::string> languages;
  for (const auto& entry : fs::directory_iterator(fs::path(SHOPFRONT_ASSETS_DIR) / "localization")) {
    if (entry.path().extension() == ".json") languages.push_back(entry.path().stem().string());
  }
  std::sort(languages.begin(), languages.end());
  return languages;
}

struct Budget {
  const char* category;
  std::regex keys;
  size_t maxCharacters;
  const char* box;
};

TEST(TextLengthTest, LabelsFitTheirBoxes) {
  const std::vector<Budget> budgets = {
      {"UI", std::regex("SHOP_MAX_LEVEL"), 10, "a price button"},
      {"SHOPS", std::regex("[A-Z]+"), 16, "a shop title"},
      {"PRODUCTS", std::regex("[A-Z]+_NAME_[0-9]+"), 16, "a product title"},
      {"RESEARCHES", std::regex("[A-Z]+_RESEARCH"), 26, "a research title"},
      {"RESEARCHES",
       std::regex("COMPULSIVE_CLIENTS|ROBOTIC_ASSISTANCE|LABOUR_SUBSIDY|PROVIDER_AGREEMENT|MARKETING_VIP|"
                  "TAX_REDUCTIONS|PRIME_TIME"),
       20, "a premium research title"},
      {"COMMON", std::regex("CM_[A-Z]+ILLION_SHORT"), 12, "a unit after a number"},
      {"SIGNS", std::regex("[A-Z]+"), 11, "a shop's sign plate beside its level badge"},
  };
  engine::Resources resources{SHOPFRONT_ASSETS_DIR};
  for (const std::string& language : Languages()) {
    engine::Localization texts{resources, language};
    for (const auto& [category, key] : texts.Entries()) {
      for (const Budget& budget : budgets) {
        if (category != budget.category || !std::regex_match(key, budget.keys)) continue;
        const std::string text = texts.GetText(key, category);
        EXPECT_LE(Characters(text), budget.maxCharacters)
            << language << " " << category << "/" << key << " \"" << text << "\" is too long for " << budget.box;
      }
    }
  }
}

// A hint that closes itself must be readable before it goes: about 35
// characters for each 2 seconds it stays. Hints that wait to be closed
// stay short enough to take in at a glance. Each tells what to tap.
TEST(TextLengthTest, HintsCanBeReadWhileTheyShowAndSayWhatToTap) {
  // Seconds each hint stays up before it closes itself; 0: until closed.
  const std::map<std::string, double> shownFor = {
      {"TUTORIAL_1", 0}, {"TUTORIAL_2", 2},  {"TUTORIAL_3", 2}, {"TUTORIAL_4_PRE_1", 0},
      {"TUTORIAL_5", 0}, {"TUTORIAL_6", 10}, {"TUTORIAL_9", 5}, {"TUTORIAL_18", 5},
  };
  constexpr double kCharactersPerSecond = 35.0 / 2.0;
  constexpr size_t kUntilClosed = 120;
  const std::map<std::string, std::string> tapWord = {{"en", "Tap"}, {"de", "Tippe"}};
  engine::Resources resources{SHOPFRONT_ASSETS_DIR};
  for (const std::string& language : Languages()) {
    engine::Localization texts{resources, language};
    const auto tap = tapWord.find(language);
    ASSERT_NE(tap, tapWord.end()) << "add the word for \"tap\" in " << language << " to this test";
    for (const auto& [key, seconds] : shownFor) {
      const std::string text = texts.GetText(key, "TUTORIAL");
      const auto budget = seconds > 0 ? static_cast<size_t>(seconds * kCharactersPerSecond) : kUntilClosed;
      EXPECT_LE(Characters(text), budget)
          << language << " " << key << " \"" << text << "\" shows for " << seconds << " s";
      EXPECT_NE(text.find(tap->second), std::string::npos)
          << language << " " << key << " \"" << text << "\" does not say what to tap";
    }
    EXPECT_TRUE(texts.missingKeys().empty()) << language;
  }
}

}  // namespace
