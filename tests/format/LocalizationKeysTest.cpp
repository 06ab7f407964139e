// Every text the game looks up must exist in English, the language every
// translation lies over. These checks find the keys where the game gets
// them: the formatting code's own tables (run for real), the key shapes
// built from the zones of the game data, the premium researches, string
// literals in the sources, and the localised labels of the scene data.
// Translations must cover what English has (the key check) and fill the
// same placeholders (the placeholder check).

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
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
#include "format/TextFormat.h"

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
                         << (category.empty() ? std::string() : " in category \"" + category + "\"") << " (needed by "
                         << source << "); add it to " << (kAssets / "localization/en.json");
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
      ExtensionsUtil::ToPerSecondUnit(amount, unitText, english, culture);
      ExtensionsUtil::ToNoDecimalsPerMinuteUnit(amount, unitText, english, culture);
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
    keys.push_back(
        {"RESEARCHES", std::string(core::PremiumResearchStaticModel::TypeName(static_cast<Type>(type))) + "_DESC"});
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

// The words on the buildings' signs: text looks of capital letters in the
// templates. A single letter ("P" of the car park) is a symbol, read the
// same in every language, and numbers are not words.
void CollectSigns(const nlohmann::json& node, std::set<Key>& keys) {
  if (node.is_object() && node.value("shape", std::string()) == "text") {
    const std::string text = node.value("text", std::string());
    if (text.size() > 1 && std::all_of(text.begin(), text.end(), [](char c) { return c >= 'A' && c <= 'Z'; })) {
      keys.insert({"SIGNS", text});
    }
  }
  if (node.is_structured()) {
    for (const auto& child : node) CollectSigns(child, keys);
  }
}

TEST_F(LocalizationKeysTest, EverySignOfTheTemplates) {
  std::set<Key> keys;  // a sign stands on every level of its shop
  for (const auto& entry : fs::recursive_directory_iterator(kAssets / "templates")) {
    if (entry.path().extension() != ".json") continue;
    const auto document = nlohmann::json::parse(ReadFile(entry.path()), nullptr, false);
    if (!document.is_discarded()) CollectSigns(document, keys);
  }
  EXPECT_FALSE(keys.empty()) << "no signs found under " << (kAssets / "templates");
  ExpectEnglishHas({keys.begin(), keys.end()}, "the signs of " + (kAssets / "templates").string());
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

std::string Listed(const std::set<int>& indexes) {
  std::string text;
  for (int index : indexes) text += (text.empty() ? "{" : ", {") + std::to_string(index) + "}";
  return text;
}

// One line per text of `translated` whose placeholders differ from its
// English text: a placeholder left out loses the number or name the game
// puts there, one added shows as it stands. Formats may differ ("{0:P0}"
// and "{0}" both fill argument 0).
std::vector<std::string> PlaceholderFaults(const std::map<Key, std::string>& englishTexts,
                                           const std::map<Key, std::string>& translated, const std::string& file) {
  std::vector<std::string> faults;
  for (const auto& [key, text] : translated) {
    const auto english = englishTexts.find(key);
    if (english == englishTexts.end()) continue;
    const std::set<int> wanted = format::TextFormat::Placeholders(english->second);
    const std::set<int> found = format::TextFormat::Placeholders(text);
    std::set<int> missing, extra;
    std::set_difference(wanted.begin(), wanted.end(), found.begin(), found.end(),
                        std::inserter(missing, missing.end()));
    std::set_difference(found.begin(), found.end(), wanted.begin(), wanted.end(), std::inserter(extra, extra.end()));
    if (missing.empty() && extra.empty()) continue;
    std::string fault = file + " " + key.first + "/" + key.second + ":";
    if (!missing.empty()) fault += " lacks " + Listed(missing);
    if (!extra.empty()) fault += " adds " + Listed(extra);
    faults.push_back(fault + " (English: \"" + english->second + "\", here: \"" + text + "\")");
  }
  return faults;
}

std::vector<fs::path> Translations(const fs::path& folder) {
  std::vector<fs::path> files;
  for (const auto& entry : fs::directory_iterator(folder)) {
    if (entry.path().extension() == ".json" && entry.path().stem() != "en") files.push_back(entry.path());
  }
  std::sort(files.begin(), files.end());
  return files;
}

// The key check: every translation has every English text, and nothing
// English lacks.
TEST_F(LocalizationKeysTest, TranslationsAreComplete) {
  const fs::path folder = kAssets / "localization";
  const auto englishTexts = TextsOf(folder / "en.json");
  const auto files = Translations(folder);
  for (const fs::path& file : files) {
    const std::string language = file.stem().string();
    EXPECT_TRUE(engine::CultureInfo::ForLanguage(language)) << language << " is not a language code";
    const auto translated = TextsOf(file);
    for (const auto& [key, englishText] : englishTexts) {
      EXPECT_TRUE(translated.count(key)) << file.filename() << " has no \"" << key.second << "\" in \"" << key.first
                                         << "\"";
    }
    for (const auto& [key, text] : translated) {
      EXPECT_TRUE(englishTexts.count(key)) << file.filename() << " has \"" << key.second << "\" in \"" << key.first
                                           << "\", which English does not: a misspelt key?";
    }
  }
  EXPECT_GE(files.size(), 1u);
}

TEST_F(LocalizationKeysTest, TranslationsKeepTheEnglishPlaceholders) {
  const fs::path folder = kAssets / "localization";
  const auto englishTexts = TextsOf(folder / "en.json");
  for (const fs::path& file : Translations(folder)) {
    for (const std::string& fault : PlaceholderFaults(englishTexts, TextsOf(file), file.filename().string())) {
      ADD_FAILURE() << fault;
    }
  }
}

// The placeholder check itself, on a translation with known slips.
TEST(PlaceholderCheckTest, FindsEveryPlaceholderLeftOutOrAdded) {
  const fs::path folder = fs::path(SHOPFRONT_TEST_DATA_DIR) / "placeholders";
  const auto faults = PlaceholderFaults(TextsOf(folder / "en.json"), TextsOf(folder / "xx.json"), "xx.json");
  const std::vector<std::string> expected = {
      "xx.json UI/ADDED: adds {2} (English: \"{0} of {1}\", here: \"{0} von {1} in {2}\")",
      "xx.json UI/ESCAPED: lacks {0} (English: \"Level {0}\", here: \"Stufe {{0}}\")",
      "xx.json UI/LEFT_OUT: lacks {1} (English: \"Build the {1} first: {0:N0}\", here: \"Zuerst bauen: {0:N0}\")",
      "xx.json UI/NONE_LEFT: lacks {0} (English: \"+{0:P0}\", here: \"Bonus\")",
  };
  EXPECT_EQ(faults, expected);
}

}  // namespace
