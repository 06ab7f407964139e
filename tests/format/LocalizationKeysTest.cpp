// Every text the game looks up must exist in English, the language every
// translation lies over. These checks find the keys where the game gets
// them: the formatting code's own tables (run for real), the key shapes
// built from the zones of the game data, the premium researches, string
// literals in the sources, and the localised labels of the scene data.
// Translations must cover what English has and keep its placeholders.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "core/PremiumResearchStaticModel.h"
#include "engine/CultureInfo.h"
#include "engine/Localization.h"
#include "engine/Resources.h"
#include "format/ExtensionsUtil.h"
#include "format/IntExtensions.h"

namespace {

namespace fs = std::filesystem;
using Key = std::pair<std::string, std::string>;  // category (empty: any), key

const fs::path kAssets = SHOPFRONT_ASSETS_DIR;
const fs::path kSources = kAssets.parent_path() / "src";

std::string ReadFile(const fs::path& path) {
  std::ifstream file(path);
  std::stringstream text;
  text << file.rdbuf();
  return text.str();
}

std::string Upper(std::string text) {
  for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return text;
}

class LocalizationKeysTest : public ::testing::Test {
 protected:
  // Lists every key without a text, with where the key came from.
  void ExpectEnglishHas(const std::vector<Key>& keys, const std::string& source) {
    for (const auto& [category, key] : keys) {
      const bool found = category.empty() ? english.HasText(key) : english.HasText(key, category);
      EXPECT_TRUE(found) << "No English text for \"" << key << "\""
                         << (category.empty() ? std::string() : " in category \"" + category + "\"")
                         << " (needed by " << source << "); add it to " << (kAssets / "localization/en.json");
    }
  }

  engine::Resources resources{kAssets.string()};
  engine::Localization english{resources, "en"};
};

TEST_F(LocalizationKeysTest, EveryUnitAndTimeTextTheFormatsUse) {
  const auto culture = *engine::CultureInfo::ForLanguage("en");
  using format::ExtensionsUtil;
  for (int unit = 0; unit < static_cast<int>(ExtensionsUtil::UNIT::A_LOT); ++unit) {
    const double oneOfUnit = std::pow(10.0, 6 + 3 * unit);
    for (double amount : {oneOfUnit, 250 * oneOfUnit}) {
      std::string unitText;
      ExtensionsUtil::ToLongUnit(amount, unitText, english, culture);
      ExtensionsUtil::ToLongNoDecimalsUnit(amount, unitText, english, culture);
    }
    // Exactly one of a unit only reaches its singular at the threshold.
    ExtensionsUtil::GetUnitLongName(1.0, static_cast<ExtensionsUtil::UNIT>(unit), english);
  }
  std::string unitText;
  ExtensionsUtil::ToShortUnit(1e130, unitText, english, culture);
  for (int seconds : {1, 2, 60, 120, 3600, 7200, 86400, 172800}) {
    format::IntExtensions::ToShortReadableTime(seconds, english);
    format::IntExtensions::ToLongReadableTime(seconds, english);
  }
  for (const auto& [category, key] : english.missingKeys()) {
    ADD_FAILURE() << "No English text for \"" << key << "\" in \"" << category << "\"";
  }
}

// The key shapes of a zone, built from its id as the shop and parking
// models do.
TEST_F(LocalizationKeysTest, EveryZoneOfTheGameData) {
  const auto text = resources.LoadText("GameData");
  ASSERT_TRUE(text) << "no game data at " << resources.PathForText("GameData");
  const auto document = nlohmann::json::parse(*text);
  std::vector<Key> keys;
  for (const auto& [zone, wrapper] : document.items()) {
    const auto& record = wrapper.contains("GeneratorModelType") ? wrapper["GeneratorModelType"] : wrapper;
    const std::string u = Upper(zone);
    const std::string requirement = record.value("_requirement", std::string("none"));
    if (requirement != "none") keys.push_back({"SHOPS", requirement});
    if (record.value("_is_checkout", false)) continue;
    if (!record.value("_is_shop", false)) {
      keys.push_back({"SHOPS", u});
      keys.push_back({"SHOPS", u + "_DESCRIPTION"});
      for (const char* part : {"_RESEARCH", "_RESEARCH_DESCRIPTION", "_RESEARCH_MISSING_BUILDING"}) {
        keys.push_back({"RESEARCHES", u + part});
      }
      continue;
    }
    for (const char* part : {"", "_DESCRIPTION", "_MISSING_PREVIOUS_SHOP", "_UPGRADE", "_UPGRADE_DESCRIPTION"}) {
      keys.push_back({"SHOPS", u + part});
    }
    for (const char* part : {"_RESEARCH", "_RESEARCH_DESCRIPTION", "_RESEARCH_MISSING_BUILDING"}) {
      keys.push_back({"RESEARCHES", u + part});
    }
    const size_t products = record.value("_bonus_level", nlohmann::json::array()).size();
    for (size_t p = 0; p < products; ++p) {
      keys.push_back({"PRODUCTS", u + "_NAME_" + std::to_string(p)});
      keys.push_back({"PRODUCTS", u + "_DESCRIPTION_" + std::to_string(p)});
    }
  }
  EXPECT_GT(keys.size(), 100u) << "the game data names fewer zones than expected";
  ExpectEnglishHas(keys, "the zones of " + resources.PathForText("GameData"));
}

TEST_F(LocalizationKeysTest, EveryPremiumResearch) {
  using Type = core::PremiumResearchStaticModel::eResearchType;
  std::vector<Key> keys = {{"RESEARCHES", "GENERIC_BONUS_FORMAT"}};
  for (const char* id : {"COMPULSIVE_CLIENTS", "ROBOTIC_ASSISTANCE", "LABOUR_SUBSIDY", "PROVIDER_AGREEMENT",
                         "MARKETING_VIP", "TAX_REDUCTIONS", "PRIME_TIME"}) {
    keys.push_back({"RESEARCHES", id});
  }
  for (int type = 0; type <= static_cast<int>(Type::GENERAL_MANAGER); ++type) {
    keys.push_back({"RESEARCHES", std::string(core::PremiumResearchStaticModel::TypeName(static_cast<Type>(type))) +
                                      "_DESC"});
  }
  ExpectEnglishHas(keys, "the premium research rows");
}

// Literals given straight to GetText ("KEY" and, when written, its
// "CATEGORY"), and literals with a text prefix (CM_, UI_, TUTORIAL_) that
// reach GetText through a variable.
TEST_F(LocalizationKeysTest, EveryKeyWrittenInTheSources) {
  const std::regex lookup(R"re(GetText\(\s*"([A-Z][A-Z0-9_]*)"\s*(?:,\s*"([A-Z]+)")?)re");
  const std::regex prefixed(R"re("((?:CM|UI|TUTORIAL)_[A-Z0-9_]*[A-Z0-9])")re");
  int files = 0;
  for (const auto& entry : fs::recursive_directory_iterator(kSources)) {
    const auto extension = entry.path().extension();
    if (extension != ".cpp" && extension != ".h") continue;
    ++files;
    const std::string code = ReadFile(entry.path());
    std::vector<Key> keys;
    for (auto match = std::sregex_iterator(code.begin(), code.end(), lookup); match != std::sregex_iterator();
         ++match) {
      keys.push_back({(*match)[2].str(), (*match)[1].str()});
    }
    for (auto match = std::sregex_iterator(code.begin(), code.end(), prefixed); match != std::sregex_iterator();
         ++match) {
      keys.push_back({"", (*match)[1].str()});
    }
    ExpectEnglishHas(keys, fs::relative(entry.path(), kSources.parent_path()).string());
  }
  EXPECT_GT(files, 10) << "no sources found under " << kSources;
}

// Localised labels in scene data: any object with a "key" and a "sheet".
void CollectLabels(const nlohmann::json& node, std::vector<Key>& keys) {
  if (node.is_object()) {
    auto key = node.find("key");
    auto sheet = node.find("sheet");
    if (key != node.end() && sheet != node.end() && key->is_string() && sheet->is_string() &&
        !key->get<std::string>().empty()) {
      keys.push_back({sheet->get<std::string>(), key->get<std::string>()});
    }
  }
  if (node.is_structured()) {
    for (const auto& child : node) CollectLabels(child, keys);
  }
}

TEST_F(LocalizationKeysTest, EveryLabelOfTheSceneData) {
  for (const auto& entry : fs::recursive_directory_iterator(kAssets)) {
    if (entry.path().extension() != ".json") continue;
    if (entry.path().parent_path().filename() == "localization") continue;
    const auto document = nlohmann::json::parse(ReadFile(entry.path()), nullptr, false);
    if (document.is_discarded()) continue;  // the asset's own tests report broken files
    std::vector<Key> keys;
    CollectLabels(document, keys);
    ExpectEnglishHas(keys, fs::relative(entry.path(), kAssets.parent_path()).string());
  }
}

// "{0}", "{1:N2}" -> {0, 1}
std::set<int> Placeholders(const std::string& text) {
  static const std::regex placeholder(R"(\{(\d+)(?:[,:][^}]*)?\})");
  std::set<int> found;
  for (auto match = std::sregex_iterator(text.begin(), text.end(), placeholder); match != std::sregex_iterator();
       ++match) {
    found.insert(std::stoi((*match)[1].str()));
  }
  return found;
}

std::map<Key, std::string> TextsOf(const fs::path& file) {
  std::map<Key, std::string> texts;
  const auto document = nlohmann::json::parse(ReadFile(file));
  for (const auto& [category, entries] : document.items()) {
    if (!entries.is_object()) continue;
    for (const auto& [key, text] : entries.items()) texts[{category, key}] = text.get<std::string>();
  }
  return texts;
}

TEST_F(LocalizationKeysTest, TranslationsAreCompleteAndKeepThePlaceholders) {
  const fs::path folder = kAssets / "localization";
  const auto englishTexts = TextsOf(folder / "en.json");
  int translations = 0;
  for (const auto& entry : fs::directory_iterator(folder)) {
    if (entry.path().extension() != ".json" || entry.path().stem() == "en") continue;
    ++translations;
    const std::string language = entry.path().stem().string();
    EXPECT_TRUE(engine::CultureInfo::ForLanguage(language)) << language << " is not a language code";
    const auto translated = TextsOf(entry.path());
    for (const auto& [key, englishText] : englishTexts) {
      auto found = translated.find(key);
      if (found == translated.end()) {
        ADD_FAILURE() << entry.path().filename() << " has no \"" << key.second << "\" in \"" << key.first << "\"";
        continue;
      }
      EXPECT_EQ(Placeholders(found->second), Placeholders(englishText))
          << entry.path().filename() << " \"" << key.second << "\": \"" << found->second << "\" vs English \""
          << englishText << "\"";
    }
    for (const auto& [key, text] : translated) {
      EXPECT_TRUE(englishTexts.count(key))
          << entry.path().filename() << " has \"" << key.second << "\" in \"" << key.first
          << "\", which English does not: a misspelt key?";
    }
  }
  EXPECT_GE(translations, 1);
}

}  // namespace
