#pragma once

#include <string>
#include <string_view>
#include <unordered_map>

namespace engine {
class Localization;
}

namespace app {

// The words painted on the buildings' signs, in the player's language: a
// template's "PERFUME" reads as its text in the "SIGNS" category; a word
// without one there ("P", a number) shows as it is. Each language's
// translations are kept once found, so a frame's signs cost a hash lookup
// each and no new strings.
class SignTexts {
 public:
  static constexpr std::string_view kCategory = "SIGNS";

  // Which texts to read; none: every sign shows as written.
  void Use(const engine::Localization* localization);
  // The text to show for `word`, valid until the next call.
  const std::string& Translate(const std::string& word);

 private:
  // Only words of capital letters can name a sign; amounts and counts are
  // left alone, so changing numbers never fill the cache.
  static bool CanBeSign(const std::string& word);

  const engine::Localization* _localization = nullptr;
  std::string _language;
  std::unordered_map<std::string, std::string> _byWord;
};

}  // namespace app
