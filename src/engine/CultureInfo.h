#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// A culture's way of writing numbers (grouping, decimal separator, minus
// sign, digits), from the platform's locale data (ICU), plus where the
// device says which language and culture the player uses.
//
// Formats are the usual numeric format strings:
//   "N0".."N9"  grouped, that many decimals ("N" alone is "N2")
//   "F0".."F9"  ungrouped, that many decimals
//   "P0".."P9"  times 100 with the culture's percent sign ("P" is "P2")
//   "D0".."D9"  whole number, at least that many digits
//   custom      '0' a digit always written, '#' a digit written when
//               needed, ',' between integer digits turns grouping on,
//               '.' the decimal point: "#,0.00", "#,0", "#0", "00", "##0".
//               Other characters are written as they stand before or
//               after the number.
// Halves round away from zero. Copies share their formatter cache, which is
// not locked: use a culture from one thread (the game's main thread).
class CultureInfo {
 public:
  // Reads one environment variable; null when it is not set.
  using EnvironmentReader = std::function<const char*(const char*)>;
  static const char* ReadProcessEnvironment(const char* name);

  // Groups with ",", decimals with ".", like no language in particular.
  static const CultureInfo& Invariant();
  // The culture the process runs in (LC_ALL, LC_NUMERIC, then LANG); the
  // invariant culture under "C", "POSIX" or nothing set. Made once.
  static const CultureInfo& CurrentCulture();
  // The specific culture of a language code: "de" gives de-DE, "en" en-US;
  // "pt-BR" keeps its region. None when the platform knows no such language.
  static std::optional<CultureInfo> ForLanguage(std::string_view languageCode);
  // The lower-case language of a code as the texts are found by it: "de-AT",
  // "de_DE" and "DE" give "de". Empty when the platform knows no such
  // language. The numbers of ForLanguage read the code the same way.
  static std::string LanguageOf(std::string_view languageCode);
  // The device's language as a lower-case code ("de"), from the first of
  // LC_ALL, LC_MESSAGES and LANG that is set; empty when that names no
  // language ("C", "POSIX") or none is set.
  static std::string SystemLanguage(const EnvironmentReader& environment = ReadProcessEnvironment);
  // The player's culture: the specific culture of the device's language,
  // or the process culture when the device names no language we know.
  static CultureInfo ForDevice(const EnvironmentReader& environment = ReadProcessEnvironment);

  // A culture from an ICU locale id ("de_DE", "fr", "" for the invariant).
  explicit CultureInfo(const std::string& localeId);

  // The same culture with another group separator (" " for the
  // space-grouped invariant format).
  CultureInfo WithGroupSeparator(const std::string& separator) const;

  // "de-DE", or "" for the invariant culture.
  const std::string& name() const;
  // "de", or "" for the invariant culture.
  const std::string& languageCode() const;

  std::string Format(double value, std::string_view format) const;
  // Appends instead of returning, for callers that build a longer text.
  void AppendFormatted(std::string& text, double value, std::string_view format) const;

 private:
  struct Data;
  explicit CultureInfo(std::shared_ptr<Data> data);

  std::shared_ptr<Data> _data;
};

}  // namespace engine
