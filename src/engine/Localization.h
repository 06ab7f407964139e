#pragma once

#include <map>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

class Resources;

// The localisation table: the player-facing texts of one language, found by
// key and category ("COMMON", "UI", "SHOPS", ...) or by key alone.
//
// One text resource per language, "localization/<code>" (a JSON file under
// the assets folder, e.g. assets/localization/en.json):
//   {"COMMON": {"CM_MILLION": "million", ...}, "UI": {...}, ...}
// Top-level members whose name starts with "_" are notes for translators.
// English is complete and lies under every other language, so a text a
// translation still lacks shows in English. A key no table has gives the
// key itself, logged once per language.
//
// Keys written as literals in calls to GetText, and literals that start
// with "CM_", "UI_" or "TUTORIAL_", are checked against the English table
// by a test: add their texts to en.json.
class Localization {
 public:
  static constexpr std::string_view kFallbackLanguage = "en";

  // Texts are read on first use, not here.
  explicit Localization(const Resources& resources, std::string language = std::string(kFallbackLanguage));

  // Switches to a language code ("de"); read on the next lookup. A code
  // without a file gives the English texts (logged).
  void SetLanguage(std::string language);
  // The language asked for.
  const std::string& language() const { return _language; }
  // True when a text resource exists for the language.
  bool HasLanguage(std::string_view language) const;

  std::string GetText(std::string_view key, std::string_view category) const;
  // By key alone: the first category, in file order, that has it.
  std::string GetText(std::string_view key) const;
  bool HasText(std::string_view key, std::string_view category) const;
  bool HasText(std::string_view key) const;

  // Every (category, key) with a text, English ones included.
  std::vector<std::pair<std::string, std::string>> Entries() const;
  // Every (category, key) looked up without a text since the language was
  // set; category empty for lookups by key alone.
  const std::set<std::pair<std::string, std::string>>& missingKeys() const { return _missing; }

  static std::string ResourceName(std::string_view language);

 private:
  using Table = std::map<std::string, std::string, std::less<>>;

  void EnsureLoaded() const;
  void LoadLanguage(const std::string& language) const;
  const std::string* Find(std::string_view key, std::string_view category) const;
  const std::string* Find(std::string_view key) const;
  std::string ReportMissing(std::string_view key, std::string_view category) const;

  const Resources& _resources;
  std::string _language;
  // Loaded lazily on the first lookup; lookups are main-thread only.
  mutable bool _loaded = false;
  mutable std::map<std::string, Table, std::less<>> _categories;
  mutable std::vector<std::string> _categoryOrder;
  mutable Table _byKey;
  mutable std::set<std::pair<std::string, std::string>> _missing;
};

}  // namespace engine
