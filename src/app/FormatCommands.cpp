/*
 * Prints one amount or duration in every listed display form, for checking a language's texts.
 * Both commands run in the same order: parse the value, settle the language, load the texts, then
 * write tab-separated lines. The first two steps can fail, and then the command returns 2 before
 * anything reaches the output stream.
 */
#include "app/FormatCommands.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <optional>

#include "engine/CultureInfo.h"
#include "engine/Localization.h"
#include "engine/Resources.h"
#include "format/ExtensionsUtil.h"
#include "format/FloatExtensions.h"
#include "format/IntExtensions.h"

namespace app {
namespace {

using format::ExtensionsUtil;

// The whole text has to be a number: "12abc", a leading space or a plus sign is refused, as is a
// value too large for a double. from_chars ignores the process locale, so the decimal mark is a
// point on every machine. "inf" does parse; the range check in RunShowTime turns it away.
std::optional<double> ParseNumber(const std::string& text) {
  double value = 0;
  const char* end = text.data() + text.size();
  const auto result = std::from_chars(text.data(), end, value);
  if (text.empty() || result.ec != std::errc() || result.ptr != end || std::isnan(value)) return std::nullopt;
  return value;
}

// The language and culture to show: the one asked for, or the device's.
struct ShowLanguage {
  std::string code;
  engine::CultureInfo culture;
};

// With no language given, the text code and the culture both come from the device, and only the
// code falls back when the device names none. A language that was asked for has no fallback: an
// unknown one is an error, so a mistyped code can't pass for another language's output.
std::optional<ShowLanguage> ResolveLanguage(const std::string& language, std::ostream& err) {
  if (language.empty()) {
    const std::string device = engine::CultureInfo::SystemLanguage();
    return ShowLanguage{device.empty() ? std::string(engine::Localization::kFallbackLanguage) : device,
                        engine::CultureInfo::ForDevice()};
  }
  auto culture = engine::CultureInfo::ForLanguage(language);
  if (!culture) {
    err << "shopfront: \"" << language << "\" is not a language code the platform knows; use one like en, de, fr\n";
    return std::nullopt;
  }
  return ShowLanguage{language, *culture};
}

void Line(std::ostream& out, const char* form, const std::string& number, const std::string& unit) {
  out << form << '\t' << number << '\t' << unit << '\n';
}

using UnitForm = std::string (*)(double, std::string&, const engine::Localization&, const engine::CultureInfo&);

}  // namespace

int RunShowAmount(const std::string& value, const std::string& language, const std::string& assetsFolder,
                  std::ostream& out, std::ostream& err) {
  const auto amount = ParseNumber(value);
  if (!amount) {
    err << "shopfront: --show-amount needs a number such as 1500000000 or 1.5e9, not \"" << value << "\"\n";
    return 2;
  }
  const auto shown = ResolveLanguage(language, err);
  if (!shown) return 2;
  const engine::Resources resources(assetsFolder);
  const engine::Localization texts(resources, shown->code);

  // These forms share one signature: they return the number and hand back the unit through the
  // string reference. A new form with that signature needs only a row here; the two after the loop
  // return a single string and are printed with an empty unit column.
  const std::pair<const char*, UnitForm> unitForms[] = {
      {"ToShortUnit", &ExtensionsUtil::ToShortUnit},
      {"ToShortNoDecimalsUnit", &ExtensionsUtil::ToShortNoDecimalsUnit},
      {"ToShortNoDecimalsInUnit", &ExtensionsUtil::ToShortNoDecimalsInUnit},
      {"ToShortNeverDecimalsInUnit", &ExtensionsUtil::ToShortNeverDecimalsInUnit},
      {"ToLongUnit", &ExtensionsUtil::ToLongUnit},
      {"ToLongNoDecimalsUnit", &ExtensionsUtil::ToLongNoDecimalsUnit},
      {"ToPerSecondUnit", &ExtensionsUtil::ToPerSecondUnit},
      {"ToNoDecimalsPerMinuteUnit", &ExtensionsUtil::ToNoDecimalsPerMinuteUnit},
  };
  for (const auto& [name, form] : unitForms) {
    // Fresh for each form, so a unit from the row before can't show up in this one.
    std::string unit;
    const std::string number = form(*amount, unit, texts, shown->culture);
    Line(out, name, number, unit);
  }
  Line(out, "ToNoDecimalsNoUnit", ExtensionsUtil::ToNoDecimalsNoUnit(*amount, texts, shown->culture), "");
  Line(out, "ToShortUnitWithUnits", ExtensionsUtil::ToShortUnitWithUnits(*amount, texts, shown->culture), "");
  return 0;
}

int RunShowTime(const std::string& value, const std::string& language, const std::string& assetsFolder,
                std::ostream& out, std::ostream& err) {
  const auto seconds = ParseNumber(value);
  constexpr double kMaxSeconds = std::numeric_limits<int>::max();
  constexpr double kMinSeconds = std::numeric_limits<int>::min();
  // The limits are those of int, because converting a double outside them to int is undefined
  // behaviour. The check has to come before the cast below.
  if (!seconds || *seconds > kMaxSeconds || *seconds < kMinSeconds) {
    err << "shopfront: --show-time needs a number of seconds such as 3725 or 59.9 (at most " << kMaxSeconds
        << "), not \"" << value << "\"\n";
    return 2;
  }
  const auto shown = ResolveLanguage(language, err);
  if (!shown) return 2;
  const engine::Resources resources(assetsFolder);
  const engine::Localization texts(resources, shown->code);

  // Whole seconds take the int forms; fractions the float forms, as a
  // shop's cycle time does.
  if (*seconds == std::floor(*seconds)) {
    // Exact, since the value is whole and within int's range: 3725 comes here, while 59.9 goes on
    // to the float forms.
    const int whole = static_cast<int>(*seconds);
    Line(out, "ToCronometer", format::IntExtensions::ToCronometer(whole), "");
    Line(out, "ToShortReadableTime", format::IntExtensions::ToShortReadableTime(whole, texts), "");
    Line(out, "ToLongReadableTime", format::IntExtensions::ToLongReadableTime(whole, texts), "");
    return 0;
  }
  const auto fraction = static_cast<float>(*seconds);
  Line(out, "ToCronometer", format::FloatExtensions::ToCronometer(fraction), "");
  Line(out, "ToShortReadableTime", format::FloatExtensions::ToShortReadableTime(fraction, texts), "");
  Line(out, "ToLongReadableTime", format::FloatExtensions::ToLongReadableTime(fraction, texts), "");
  return 0;
}

}  // namespace app
