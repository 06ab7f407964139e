#pragma once

#include <string>
#include <string_view>

namespace engine {
class Localization;
}

namespace format {

// Research descriptions read as the continuation of their title and are
// shown lower-case ("customers walk 20% faster"), together with the shop
// name put into them. That suits English and is wrong for German, whose
// nouns keep their capitals, so each language says what it wants with its
// "COMMON" text "CM_DESCRIPTION_CASE": "lower" lower-cases, anything else
// ("as written") leaves the text alone.
class DescriptionCase {
 public:
  // True when the current language lower-cases its descriptions.
  static bool WantsLowerCase(const engine::Localization& localization);
  // `text` lower-cased by the rules of the current language when it
  // wants that, else unchanged.
  static std::string Apply(std::string_view text, const engine::Localization& localization);
};

}  // namespace format
