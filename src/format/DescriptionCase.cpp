/*
 * Lower-cases a description through ICU when the language's own text asks for it.
 */
#include "format/DescriptionCase.h"

#include <unicode/locid.h>
#include <unicode/unistr.h>

#include "engine/Localization.h"

namespace format {
namespace {
constexpr std::string_view kCaseKey = "CM_DESCRIPTION_CASE";
constexpr std::string_view kLowerCase = "lower";
}  // namespace

bool DescriptionCase::WantsLowerCase(const engine::Localization& localization) {
  // The match is exact, so "Lower" leaves descriptions unchanged.
  return localization.GetText(kCaseKey, "COMMON") == kLowerCase;
}

std::string DescriptionCase::Apply(std::string_view text, const engine::Localization& localization) {
  if (!WantsLowerCase(localization)) return std::string(text);
  // Unicode rules, not ASCII ones: "É" and "Ä" have lower cases too.
  icu::UnicodeString unicode =
      icu::UnicodeString::fromUTF8(icu::StringPiece(text.data(), static_cast<int32_t>(text.size())));
  // The locale matters: Turkish turns "I" into a dotless "ı", where English gives "i". ICU works
  // on UTF-16, hence the conversion from and back to UTF-8.
  unicode.toLower(icu::Locale(localization.language().c_str()));
  std::string lower;
  unicode.toUTF8String(lower);
  return lower;
}

}  // namespace format
