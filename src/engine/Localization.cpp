/*
 * Finds texts by key, with or without a category, in tables that the first look-up loads. The
 * fallback language is read first and the chosen one over it, so a text without a translation
 * shows in English; the index by key alone is built last, from the merged tables. A key found
 * nowhere is returned as its own text and logged.
 */
#include "engine/Localization.h"

#include <nlohmann/json.hpp>

#include "engine/Log.h"
#include "engine/Resources.h"

namespace engine {
namespace {
constexpr std::string_view kTag = "#Localization# ";

std::string Quoted(std::string_view text) { return "\"" + std::string(text) + "\""; }
}  // namespace

Localization::Localization(const Resources& resources, std::string language)
    : _resources(resources), _language(std::move(language)) {}

void Localization::SetLanguage(std::string language) {
  if (language == _language) return;
  _language = std::move(language);
  _loaded = false;
  _missing.clear();
}

bool Localization::HasLanguage(std::string_view language) const {
  // Reads the whole text on each call; success shows that the text can be loaded, not that it
  // parses.
  return _resources.LoadText(ResourceName(language)).has_value();
}

std::string Localization::ResourceName(std::string_view language) { return "localization/" + std::string(language); }

std::string Localization::GetText(std::string_view key, std::string_view category) const {
  if (const std::string* text = Find(key, category)) return *text;
  return ReportMissing(key, category);
}

std::string Localization::GetText(std::string_view key) const {
  if (const std::string* text = Find(key)) return *text;
  return ReportMissing(key, {});
}

bool Localization::HasText(std::string_view key, std::string_view category) const {
  return Find(key, category) != nullptr;
}

bool Localization::HasText(std::string_view key) const { return Find(key) != nullptr; }

std::vector<std::pair<std::string, std::string>> Localization::Entries() const {
  EnsureLoaded();
  std::vector<std::pair<std::string, std::string>> entries;
  for (const auto& [category, table] : _categories) {
    for (const auto& entry : table) entries.emplace_back(category, entry.first);
  }
  return entries;
}

// The pointer leads into the tables, which the first look-up after a language change clears, so
// callers copy the text at once.
const std::string* Localization::Find(std::string_view key, std::string_view category) const {
  EnsureLoaded();
  auto table = _categories.find(category);
  if (table == _categories.end()) return nullptr;
  auto text = table->second.find(key);
  return text == table->second.end() ? nullptr : &text->second;
}

const std::string* Localization::Find(std::string_view key) const {
  EnsureLoaded();
  auto text = _byKey.find(key);
  return text == _byKey.end() ? nullptr : &text->second;
}

std::string Localization::ReportMissing(std::string_view key, std::string_view category) const {
  // The set takes each pair once, so a label that asks every frame warns only the first time. A
  // key asked for without a category is stored under an empty one.
  if (_missing.emplace(std::string(category), std::string(key)).second) {
    std::string where = category.empty() ? std::string(" in any category") : " in category " + Quoted(category);
    Log::Warning(std::string(kTag) + "No text for key " + Quoted(key) + where + " (language " + Quoted(_language) +
                 "); showing the key. Add it to " + _resources.PathForText(ResourceName(kFallbackLanguage)) + ".");
  }
  return std::string(key);
}

void Localization::EnsureLoaded() const {
  if (_loaded) return;
  // Set before loading, so texts that fail to load are not tried and logged again at each look-up;
  // changing the language tries again.
  _loaded = true;
  _categories.clear();
  _categoryOrder.clear();
  _byKey.clear();

  const std::string fallback(kFallbackLanguage);
  if (!HasLanguage(fallback)) {
    Log::Error(std::string(kTag) + "The English texts are missing (looked for " +
               _resources.PathForText(ResourceName(fallback)) +
               "); every label shows its key. Restore the file from the game's assets.");
  } else {
    LoadLanguage(fallback);
  }
  if (_language != fallback) {
    if (HasLanguage(_language)) {
      LoadLanguage(_language);
    } else {
      Log::Warning(std::string(kTag) + "No texts for language " + Quoted(_language) + " (looked for " +
                   _resources.PathForText(ResourceName(_language)) + "); showing English.");
    }
  }
  // A key alone finds the first category, in file order, that holds it.
  for (const std::string& category : _categoryOrder) {
    // emplace leaves a key that is already there: with OK in COMMON and then in MENU, the text
    // from COMMON stays.
    for (const auto& [key, text] : _categories[category]) _byKey.emplace(key, text);
  }
}

void Localization::LoadLanguage(const std::string& language) const {
  const std::string path = _resources.PathForText(ResourceName(language));
  // Dereferenced below without a check, because both calls in EnsureLoaded come after HasLanguage
  // has found the text.
  const auto text = _resources.LoadText(ResourceName(language));
  // The ordered variant keeps the file's order, which _categoryOrder depends on; plain json sorts
  // its keys.
  nlohmann::ordered_json document;
  try {
    document = nlohmann::ordered_json::parse(*text);
  } catch (const nlohmann::json::parse_error& e) {
    Log::Error(std::string(kTag) + path + " is not valid JSON (" + e.what() +
               "); its texts are not used. Fix the file.");
    return;
  }
  if (!document.is_object()) {
    Log::Error(std::string(kTag) + path +
               " should hold one object of categories (\"COMMON\": {...}); its texts are not used. Fix the file.");
    return;
  }
  for (const auto& [category, entries] : document.items()) {
    // Members such as "_note" are passed over without a log entry.
    if (!category.empty() && category[0] == '_') continue;
    if (!entries.is_object()) {
      Log::Error(std::string(kTag) + path + ": category " + Quoted(category) +
                 " should be an object of key-to-text members; skipped. Fix the file.");
      continue;
    }
    // A category met again in the second file keeps its place from the first, and one found only
    // there goes to the end.
    if (!_categories.count(category)) _categoryOrder.push_back(category);
    Table& table = _categories[category];
    for (const auto& [key, value] : entries.items()) {
      if (!value.is_string()) {
        Log::Error(std::string(kTag) + path + ": the text of " + Quoted(key) + " in " + Quoted(category) +
                   " should be a string; skipped. Fix the file.");
        continue;
      }
      // Replaces the English text from the earlier load; a key that the translation lacks, or
      // gives as something other than a string, keeps its English one.
      table[key] = value.get<std::string>();
    }
  }
}

}  // namespace engine
