/*
 * Formats numbers for a culture through ICU, using short .NET-style format strings, and picks the
 * culture from a language code or the environment. A format string is parsed into a NumberPattern,
 * which FormatterFor turns into an ICU formatter and caches in the culture's Data. AppendFormatted
 * then runs that formatter and puts the literal prefix and suffix around the result. Language
 * codes and environment values go through the same splitting and letter checks before a locale is
 * built from them.
 */
#include "engine/CultureInfo.h"

#include <unicode/dcfmtsym.h>
#include <unicode/locid.h>
#include <unicode/numberformatter.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <map>
#include <set>

#include "engine/AsciiCase.h"
#include "engine/Log.h"

namespace engine {
namespace {

// A numeric format string taken apart: what ICU needs plus the literal
// text around the number.
struct NumberPattern {
  std::string prefix;
  std::string suffix;
  bool grouping = false;
  // Times 100, written with the culture's percent sign ("25%", "25 %").
  bool percent = false;
  // Shorter numbers are padded with leading zeros up to this width.
  int minInteger = 1;
  int minFraction = 0;
  // Decimals beyond this are rounded away; those between the minimum and this one appear only when
  // they are not trailing zeros.
  int maxFraction = 0;
};

// One letter with at most two digits, such as "N2" or "P"; "0.00" and "Lv 0" are custom formats.
// The length limit also keeps the std::stoi in ParseStandardFormat within 0 to 99.
bool IsStandardFormat(std::string_view format) {
  if (format.empty() || !std::isalpha(static_cast<unsigned char>(format[0]))) return false;
  if (format.size() > 3) return false;
  return std::all_of(format.begin() + 1, format.end(),
                     [](char c) { return std::isdigit(static_cast<unsigned char>(c)); });
}

NumberPattern ParseStandardFormat(std::string_view format) {
  NumberPattern pattern;
  const char letter = static_cast<char>(std::toupper(static_cast<unsigned char>(format[0])));
  // Kept apart from the count because "N0" asks for no decimals while a bare "N" means two.
  const bool hasDigits = format.size() > 1;
  const int digits = hasDigits ? std::stoi(std::string(format.substr(1))) : 0;
  switch (letter) {
    case 'N':
      pattern.grouping = true;
      pattern.minFraction = pattern.maxFraction = hasDigits ? digits : 2;
      break;
    case 'F': pattern.minFraction = pattern.maxFraction = hasDigits ? digits : 2; break;
    // "D5" writes 42 as 00042; no decimals are allowed, so a fraction is rounded.
    case 'D': pattern.minInteger = std::max(1, digits); break;
    case 'P':
      pattern.grouping = true;
      pattern.percent = true;
      pattern.minFraction = pattern.maxFraction = hasDigits ? digits : 2;
      break;
    default:
      // General and unknown letters: the plain number, up to 15 decimals.
      pattern.maxFraction = 15;
      break;
  }
  return pattern;
}

bool IsDigitPlaceholder(char c) { return c == '0' || c == '#'; }

// For "$#,##0.0#x" the prefix is "$", the suffix "x", grouping is on and one to two decimals are
// kept, so 1234.5 reads "$1,234.5x" in US English. A percent sign is plain text here: only the
// standard "P" multiplies by 100.
NumberPattern ParseCustomFormat(std::string_view format) {
  NumberPattern pattern;
  const size_t first = format.find_first_of("0#");
  // Without a placeholder the whole format becomes the prefix and the number follows it: "Level "
  // gives "Level 5".
  if (first == std::string_view::npos) {
    pattern.prefix = std::string(format);
    pattern.maxFraction = 15;
    return pattern;
  }
  size_t start = first;
  // In ".00" the dot comes before the first placeholder; without this step it would end up in the
  // prefix and both zeros would count as integer digits.
  if (start > 0 && format[start - 1] == '.') --start;
  const size_t last = format.find_last_of("0#");
  pattern.prefix = std::string(format.substr(0, start));
  pattern.suffix = std::string(format.substr(last + 1));

  int integerZeros = 0;
  bool inFraction = false;
  for (size_t i = start; i <= last; ++i) {
    const char c = format[i];
    if (c == '.') {
      inFraction = true;
    } else if (c == ',' && !inFraction) {
      pattern.grouping = true;
    } else if (IsDigitPlaceholder(c) && !inFraction) {
      if (c == '0') ++integerZeros;
    } else if (IsDigitPlaceholder(c)) {
      ++pattern.maxFraction;
      // A zero also makes the places before it required, so ".#0" always shows two decimals.
      if (c == '0') pattern.minFraction = pattern.maxFraction;
    }
  }
  // "#.##" would write 0.5 as ".5"; a leading zero reads better on a label.
  pattern.minInteger = std::max(1, integerZeros);
  return pattern;
}

NumberPattern ParseFormat(std::string_view format) {
  // Must come first, since ParseStandardFormat reads the first character.
  if (format.empty()) return ParseStandardFormat("G");
  if (IsStandardFormat(format)) return ParseStandardFormat(format);
  return ParseCustomFormat(format);
}

bool IsLetters(std::string_view text, size_t minLength, size_t maxLength) {
  if (text.size() < minLength || text.size() > maxLength) return false;
  return std::all_of(text.begin(), text.end(), [](char c) { return std::isalpha(static_cast<unsigned char>(c)); });
}

// "de_DE.UTF-8@euro" -> "de_DE"; "" for "C", "POSIX" and empty values.
std::string PosixLocaleName(const char* value) {
  if (!value) return {};
  std::string name(value);
  name = name.substr(0, name.find_first_of(".@"));
  if (name == "C" || name == "POSIX") return {};
  return name;
}

// Collected from ICU's locale list on first use and kept, since SplitLanguageCode asks for it on
// each well-formed code.
const std::set<std::string>& KnownLanguages() {
  static const std::set<std::string> languages = [] {
    std::set<std::string> found;
    int32_t count = 0;
    const icu::Locale* locales = icu::Locale::getAvailableLocales(count);
    for (int32_t i = 0; i < count; ++i) found.insert(locales[i].getLanguage());
    return found;
  }();
  return languages;
}

// Splits "pt-BR" / "pt_BR" into a known lower-case language and an
// upper-case region; none when the language is not a known one.
std::optional<std::pair<std::string, std::string>> SplitLanguageCode(std::string_view code) {
  const size_t separator = code.find_first_of("-_");
  const std::string language = AsciiCase::Lower(code.substr(0, separator));
  // Everything after the first separator counts as the region, so a code with a script such as
  // "zh-Hant-TW" fails the letter check below and is refused.
  const std::string region =
      separator == std::string_view::npos ? std::string() : AsciiCase::Upper(code.substr(separator + 1));
  if (!IsLetters(language, 2, 3)) return std::nullopt;
  if (!region.empty() && !IsLetters(region, 2, 3)) return std::nullopt;
  if (!KnownLanguages().count(language)) return std::nullopt;
  return std::make_pair(language, region);
}

}  // namespace

// ICU formatters are costly to build and cheap to run: one per format
// string, kept for the culture's lifetime.
struct CultureFormatter {
  icu::number::LocalizedNumberFormatter number;
  std::string prefix;
  std::string suffix;
};

// Copies of a culture share one Data, and with it the formatter cache, which even const formatting
// may extend.
struct CultureInfo::Data {
  icu::Locale locale;
  std::optional<std::string> groupSeparator;
  std::string name;
  std::string languageCode;
  // std::less<> lets a string_view be looked up without building a std::string for each number
  // formatted.
  std::map<std::string, CultureFormatter, std::less<>> formatters;

  const CultureFormatter& FormatterFor(std::string_view format);
};

const CultureFormatter& CultureInfo::Data::FormatterFor(std::string_view format) {
  auto found = formatters.find(format);
  if (found != formatters.end()) return found->second;

  const NumberPattern pattern = ParseFormat(format);
  // Halves round away from zero (2.5 to 3), where ICU's default would go to the even digit. The
  // sign setting keeps a value that rounds to zero from showing as "-0", and the aligned grouping
  // separates thousands even in locales that leave four-digit numbers whole.
  auto formatter = icu::number::NumberFormatter::withLocale(locale)
                       .roundingMode(UNUM_ROUND_HALFUP)
                       .sign(UNUM_SIGN_NEGATIVE)
                       .grouping(pattern.grouping ? UNUM_GROUPING_ON_ALIGNED : UNUM_GROUPING_OFF)
                       .integerWidth(icu::number::IntegerWidth::zeroFillTo(pattern.minInteger))
                       .precision(icu::number::Precision::minMaxFraction(pattern.minFraction, pattern.maxFraction));
  if (pattern.percent) {
    // The scaling comes before the rounding: 0.256 under "P0" becomes 25.6 and then 26%.
    formatter = formatter.unit(icu::MeasureUnit::getPercent()).scale(icu::number::Scale::powerOfTen(2));
  }
  if (groupSeparator) {
    UErrorCode status = U_ZERO_ERROR;
    icu::DecimalFormatSymbols symbols(locale, status);
    // Only the grouping symbol changes; the decimal mark remains the locale's.
    symbols.setSymbol(icu::DecimalFormatSymbols::kGroupingSeparatorSymbol,
                      icu::UnicodeString::fromUTF8(*groupSeparator));
    formatter = formatter.symbols(symbols);
  }
  CultureFormatter entry{std::move(formatter), pattern.prefix, pattern.suffix};
  // The reference stays valid as the cache grows, because std::map does not move its entries and
  // none are erased.
  return formatters.emplace(std::string(format), std::move(entry)).first->second;
}

CultureInfo::CultureInfo(std::shared_ptr<Data> data) : _data(std::move(data)) {}

CultureInfo::CultureInfo(const std::string& localeId) : _data(std::make_shared<Data>()) {
  _data->locale = localeId.empty() ? icu::Locale::getRoot() : icu::Locale(localeId.c_str());
  _data->languageCode = _data->locale.getLanguage();
  // The name joins the parts with a hyphen, so the locale id "de_DE" is named "de-DE".
  _data->name = _data->languageCode;
  const std::string country = _data->locale.getCountry();
  if (!country.empty()) _data->name += "-" + country;
}

const char* CultureInfo::ReadProcessEnvironment(const char* name) { return std::getenv(name); }

const CultureInfo& CultureInfo::Invariant() {
  static const CultureInfo invariant{std::string()};
  return invariant;
}

const CultureInfo& CultureInfo::CurrentCulture() {
  // The first variable that is set decides, even when it leads to the invariant culture: LC_ALL=C
  // wins over LANG=de_DE. The result is worked out once, so later changes to the environment have
  // no effect.
  static const CultureInfo current = [] {
    for (const char* variable : {"LC_ALL", "LC_NUMERIC", "LANG"}) {
      const char* value = ReadProcessEnvironment(variable);
      if (!value || !*value) continue;
      const std::string name = PosixLocaleName(value);
      if (name.empty()) return Invariant();
      if (!SplitLanguageCode(name)) return Invariant();
      return CultureInfo(name);
    }
    return Invariant();
  }();
  return current;
}

std::optional<CultureInfo> CultureInfo::ForLanguage(std::string_view languageCode) {
  auto parts = SplitLanguageCode(languageCode);
  if (!parts) return std::nullopt;
  auto [language, region] = *parts;
  if (region.empty()) {
    icu::Locale likely(language.c_str());
    UErrorCode status = U_ZERO_ERROR;
    // Fills in the region most likely for the language, so "en" formats as en_US and "pt" as
    // pt_BR. If ICU finds none, the bare language is used.
    likely.addLikelySubtags(status);
    if (U_SUCCESS(status)) region = likely.getCountry();
  }
  return CultureInfo(region.empty() ? language : language + "_" + region);
}

std::string CultureInfo::LanguageOf(std::string_view languageCode) {
  auto parts = SplitLanguageCode(languageCode);
  return parts ? parts->first : std::string();
}

std::string CultureInfo::SystemLanguage(const EnvironmentReader& environment) {
  for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* value = environment(variable);
    if (!value || !*value) continue;
    const std::string name = PosixLocaleName(value);
    // The region is dropped, so ForDevice formats with the likely region of the language. The code
    // is checked for its shape only, not against KnownLanguages.
    const std::string language = AsciiCase::Lower(name.substr(0, name.find_first_of("-_")));
    return IsLetters(language, 2, 3) ? language : std::string();
  }
  return {};
}

CultureInfo CultureInfo::ForDevice(const EnvironmentReader& environment) {
  const std::string language = SystemLanguage(environment);
  if (!language.empty()) {
    // A well-formed language can still be unknown to ICU; the fallback then reads the process
    // environment and not the `environment` passed in.
    if (auto culture = ForLanguage(language)) return *culture;
  }
  return CurrentCulture();
}

CultureInfo CultureInfo::WithGroupSeparator(const std::string& separator) const {
  // A fresh Data with an empty cache is needed: cached formatters have their separator built in,
  // and changing the shared one would alter every copy of this culture.
  auto data = std::make_shared<Data>();
  data->locale = _data->locale;
  data->name = _data->name;
  data->languageCode = _data->languageCode;
  data->groupSeparator = separator;
  return CultureInfo(std::move(data));
}

const std::string& CultureInfo::name() const { return _data->name; }
const std::string& CultureInfo::languageCode() const { return _data->languageCode; }

std::string CultureInfo::Format(double value, std::string_view format) const {
  std::string text;
  AppendFormatted(text, value, format);
  return text;
}

void CultureInfo::AppendFormatted(std::string& text, double value, std::string_view format) const {
  const auto& formatter = _data->FormatterFor(format);
  UErrorCode status = U_ZERO_ERROR;
  // ICU calls do nothing once the status holds an error, so the single check below covers both
  // steps.
  icu::UnicodeString formatted = formatter.number.formatDouble(value, status).toString(status);
  if (U_FAILURE(status)) {
    Log::Error(std::string("Number ") + std::to_string(value) + " could not be formatted as \"" + std::string(format) +
               "\": " + u_errorName(status));
    // The plain number still goes out, without prefix or suffix, so a label is never left blank.
    text += std::to_string(value);
    return;
  }
  text += formatter.prefix;
  // toUTF8String appends, which keeps the text already there and the prefix in front.
  formatted.toUTF8String(text);
  text += formatter.suffix;
}

}  // namespace engine
