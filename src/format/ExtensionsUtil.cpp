/*
 * Shortens large amounts to a number and a unit name. The public conversions differ in a constant
 * Form and share Format, which returns the number text and puts the unit text into `unitStr`.
 * Format relies on ProcessUnit to choose the unit and calls back with the scaled amount. Names
 * come from the localization by key, so the code holds no wording of its own. An amount beyond the
 * last named unit becomes a fixed text with an empty unit.
 */
#include "format/ExtensionsUtil.h"

#include <array>
#include <charconv>
#include <cmath>
#include <string_view>

#include "engine/Localization.h"
#include "engine/Log.h"
#include "format/DoubleExtensions.h"
#include "format/FloatExtensions.h"

namespace format {
namespace {

using UNIT = ExtensionsUtil::UNIT;

constexpr std::string_view kCommon = "COMMON";
constexpr std::string_view kALotKey = "CM_A_LOT";
constexpr std::string_view kShortSuffix = "_SHORT";
constexpr std::string_view kPerSecondKey = "CM_PER_SECOND_SUFFIX";
constexpr std::string_view kPerMinuteKey = "CM_PER_MINUTE_SUFFIX";
// Also the length of the table below. Too many names would not compile, but too few would leave
// empty keys at its end, so a new unit needs its name added at the same position.
constexpr size_t kUnitCount = static_cast<size_t>(UNIT::MAX_UNIT);

// Indexed by the unit's value. The short name of a unit is the text of
// its long-name key followed by "_SHORT" ("CM_BILLION_SHORT": "B"), so
// that each language writes its own abbreviation.
constexpr std::array<std::string_view, kUnitCount> _unitLongNameKeys = {"CM_MILLION",
                                                                        "CM_BILLION",
                                                                        "CM_TRILLION",
                                                                        "CM_QUADRILLION",
                                                                        "CM_QUINTILLION",
                                                                        "CM_SEXTILLION",
                                                                        "CM_SEPTILLION",
                                                                        "CM_OCTILLION",
                                                                        "CM_NONILLION",
                                                                        "CM_DECILLION",
                                                                        "CM_UNDECILLION",
                                                                        "CM_DUODECILLION",
                                                                        "CM_TREDECILLION",
                                                                        "CM_QUATTORDECILLION",
                                                                        "CM_QUINDECILLION",
                                                                        "CM_SEXDECILLION",
                                                                        "CM_SEPTENDECILLION",
                                                                        "CM_OCTODECILLION",
                                                                        "CM_NOVEMDECILLION",
                                                                        "CM_VIGINTILLION",
                                                                        "CM_UNVIGINTILLION",
                                                                        "CM_DUOVIGINTILLION",
                                                                        "CM_TRESVIGINTILLION",
                                                                        "CM_QUATTUORVIGINTILLION",
                                                                        "CM_QUINQUAVIGINTILLION",
                                                                        "CM_SESVIGINTILLION",
                                                                        "CM_SEPTEMVIGINTILLION",
                                                                        "CM_OCTOVIGINTILLION",
                                                                        "CM_NOVEMVIGINTILLION",
                                                                        "CM_TRIGINTILLION",
                                                                        "CM_UNTRIGINTILLION",
                                                                        "CM_DUOTRIGINTILLION",
                                                                        "CM_TRESTRIGINTILLION",
                                                                        "CM_QUATTUORTRIGINTILLION",
                                                                        "CM_QUINQUATRIGINTILLION",
                                                                        "CM_SESTRIGINTILLION",
                                                                        "CM_SEPTENTRIGINTILLION",
                                                                        "CM_OCTOTRIGINTILLION",
                                                                        "CM_NOVENTRIGINTILLION",
                                                                        "CM_A_LOT"};

// Amounts below this are written whole, never in millions.
constexpr double kUnitThreshold = 100000000.0;
constexpr double kMillion = 1000000.0;
// Not 1000: a scaled amount just short of 1000 moves up a unit rather
// than read "1,000.000".
constexpr double kNextUnitThreshold = 999.99999999;

// The values that may index the name table; MAX_UNIT is one past its end.
bool IsUnit(UNIT unit) { return unit >= UNIT::MILLION && unit < UNIT::MAX_UNIT; }

// `value` to 15 significant digits ("1.21", "12.111", "1.21111111111111e+59"):
// std::to_string pads to six decimals and spells huge amounts digit by digit.
std::string AmountText(double value) {
  // Large enough: 15 digits, a sign, a point and an exponent such as "e+308" take 22 characters.
  char text[32];
  const auto end = std::to_chars(text, text + sizeof(text), value, std::chars_format::general, 15).ptr;
  return std::string(text, end);
}

}  // namespace

// What sets the forms apart.
struct ExtensionsUtil::Form {
  // Short writes the abbreviation and the suffix, Long writes the full name without a suffix, and
  // Dropped leaves the unit text empty.
  enum class UnitText { Short, Long, Dropped };
  // Below the threshold: "N2" under 100 instead of "N0".
  bool decimalsBelowHundred;
  // Used from the threshold up. ReadsAsOne looks at its second character, so it must keep the
  // shape of a letter followed by the number of decimals.
  std::string_view unitNumberFormat;
  UnitText unitText;
  // The "COMMON" key of the text written after the unit, and alone below
  // the threshold; empty for none.
  std::string_view suffixKey;
};

// Calls `writer` once with the amount to show and its unit, or not at all when the amount is
// beyond the units. Examples: 99,999,999 goes out whole with NONE, 250,000,000 becomes 250 with
// MILLION, and 1.5e12 goes from 1,500,000 over 1,500 to 1.5 with TRILLION.
template <typename Writer>
std::string ExtensionsUtil::ProcessUnit(double value, const engine::Localization& localization, Writer&& writer) {
  std::string builder;
  // Negative amounts land here too, whatever their size, and are written whole.
  if (value < kUnitThreshold) {
    writer(builder, value, UNIT::NONE);
    return builder;
  }
  // Successive division, as the thresholds are tuned for it.
  double scaled = value / kMillion;
  auto unit = UNIT::MILLION;
  while (scaled >= kNextUnitThreshold) {
    // Checked before moving on, so the unit never becomes A_LOT in this loop. The last named unit
    // stands for 1e120, so amounts from about 1e123 get this text; the writer is skipped and the
    // number is not shown.
    if (unit == UNIT::NOVENTRIGINTILLION) return localization.GetText(kALotKey, kCommon);
    // Needs the enum values to be consecutive and in ascending order of size.
    unit = static_cast<UNIT>(static_cast<int32_t>(unit) + 1);
    scaled /= 1000.0;
  }
  writer(builder, scaled, unit);
  return builder;
}

// `unitStr` is an output: whatever the caller left in it is replaced.
std::string ExtensionsUtil::Format(double value, std::string& unitStr, const Form& form,
                                   const engine::Localization& localization, const engine::CultureInfo& culture) {
  // Needed because two paths never assign it: an amount beyond the units and a form that drops its
  // unit.
  unitStr.clear();
  return ProcessUnit(value, localization, [&](std::string& builder, double scaled, UNIT unit) {
    if (unit == UNIT::NONE) {
      // With decimals 12.5 becomes "12.50" in a culture with a decimal point, while 250 stays
      // "250".
      const std::string_view format = form.decimalsBelowHundred && scaled < 100 ? "N2" : "N0";
      builder += DoubleExtensions::ToDotSeparated(scaled, format, culture);
      // No unit name below the threshold, so the suffix stands alone.
      unitStr = Suffix(form, localization);
      return;
    }
    // The scaled amount is written as a 32-bit float, as labels always
    // showed it.
    const auto shownNumber = static_cast<float>(scaled);
    builder += FloatExtensions::ToDotSeparated(shownNumber, form.unitNumberFormat, culture);
    switch (form.unitText) {
      case Form::UnitText::Short:
        unitStr = GetUnitShortName(scaled, unit, localization);
        unitStr += Suffix(form, localization);
        break;
      case Form::UnitText::Long:
        // The decision uses the float and the format that were just written, so the name agrees
        // with the number the player reads and not with the exact amount.
        unitStr = LongName(ReadsAsOne(shownNumber, form.unitNumberFormat), unit, localization);
        break;
      case Form::UnitText::Dropped: break;
    }
  });
}

// 1,500,000,000 gives "1.500" and the short name of a billion; 12.5 gives "12.50" and an empty
// unit.
std::string ExtensionsUtil::ToShortUnit(double value, std::string& unitStr, const engine::Localization& localization,
                                        const engine::CultureInfo& culture) {
  static constexpr Form form{true, "N3", Form::UnitText::Short, ""};
  return Format(value, unitStr, form, localization, culture);
}

// No decimals on either side of the threshold: 12.3 gives "12", and 250,000,000 gives "250" with
// the short name of a million.
std::string ExtensionsUtil::ToShortNoDecimalsUnit(double value, std::string& unitStr,
                                                  const engine::Localization& localization,
                                                  const engine::CultureInfo& culture) {
  static constexpr Form form{false, "N0", Form::UnitText::Short, ""};
  return Format(value, unitStr, form, localization, culture);
}

// Decimals for small amounts but none beside a unit: 12.3 gives "12.30", and 250,400,000 gives
// "250" with its unit.
std::string ExtensionsUtil::ToShortNoDecimalsInUnit(double value, std::string& unitStr,
                                                    const engine::Localization& localization,
                                                    const engine::CultureInfo& culture) {
  static constexpr Form form{true, "N0", Form::UnitText::Short, ""};
  return Format(value, unitStr, form, localization, culture);
}

// Has the same form as ToShortNoDecimalsUnit, so both give the same texts. A change to one form
// leaves the other as it is.
std::string ExtensionsUtil::ToShortNeverDecimalsInUnit(double value, std::string& unitStr,
                                                       const engine::Localization& localization,
                                                       const engine::CultureInfo& culture) {
  static constexpr Form form{false, "N0", Form::UnitText::Short, ""};
  return Format(value, unitStr, form, localization, culture);
}

// Three decimals make the name plural throughout: 1,000,000,000 gives "1.000" with the text of
// "CM_BILLIONS".
std::string ExtensionsUtil::ToLongUnit(double value, std::string& unitStr, const engine::Localization& localization,
                                       const engine::CultureInfo& culture) {
  static constexpr Form form{true, "N3", Form::UnitText::Long, ""};
  return Format(value, unitStr, form, localization, culture);
}

// Written whole, so the singular can occur: 1,000,000,000 gives "1" with "CM_BILLION", and
// 2,000,000,000 gives "2" with "CM_BILLIONS".
std::string ExtensionsUtil::ToLongNoDecimalsUnit(double value, std::string& unitStr,
                                                 const engine::Localization& localization,
                                                 const engine::CultureInfo& culture) {
  static constexpr Form form{false, "N0", Form::UnitText::Long, ""};
  return Format(value, unitStr, form, localization, culture);
}

// The suffix also follows small amounts: 12.5 gives "12.50", with the per-second text alone as its
// unit.
std::string ExtensionsUtil::ToPerSecondUnit(double value, std::string& unitStr,
                                            const engine::Localization& localization,
                                            const engine::CultureInfo& culture) {
  static constexpr Form form{true, "N3", Form::UnitText::Short, kPerSecondKey};
  return Format(value, unitStr, form, localization, culture);
}

// Like ToPerSecondUnit, but without decimals and with the per-minute text.
std::string ExtensionsUtil::ToNoDecimalsPerMinuteUnit(double value, std::string& unitStr,
                                                      const engine::Localization& localization,
                                                      const engine::CultureInfo& culture) {
  static constexpr Form form{false, "N0", Form::UnitText::Short, kPerMinuteKey};
  return Format(value, unitStr, form, localization, culture);
}

// The result does not tell the size: 250 and 250,000,000 both read "250". An amount beyond the
// units still gives its text.
std::string ExtensionsUtil::ToNoDecimalsNoUnit(double value, const engine::Localization& localization,
                                               const engine::CultureInfo& culture) {
  static constexpr Form form{false, "N0", Form::UnitText::Dropped, ""};
  std::string unitStr;
  return Format(value, unitStr, form, localization, culture);
}

// Joins the two parts without a separator, so a space between number and unit has to come from the
// localized text.
std::string ExtensionsUtil::ToShortUnitWithUnits(double value, const engine::Localization& localization,
                                                 const engine::CultureInfo& culture) {
  std::string unitStr;
  std::string text = ToShortUnit(value, unitStr, localization, culture);
  return text + unitStr;
}

// The amount does not affect the result, because short names have no plural.
std::string ExtensionsUtil::GetUnitShortName(double /*unitValue*/, UNIT unit,
                                             const engine::Localization& localization) {
  // "[X]" would be A_LOT's short name; it is answered with its long text
  // alone and never written.
  if (!IsUnit(unit) || unit == UNIT::A_LOT) return {};
  return localization.GetText(GetUnitShortNameKey(unit), kCommon);
}

std::string ExtensionsUtil::GetUnitShortNameKey(UNIT unit) {
  if (!IsUnit(unit) || unit == UNIT::A_LOT) return {};
  return GetUnitLongNameKey(unit) + std::string(kShortSuffix);
}

// A form without a suffix key skips the lookup instead of asking for an empty key.
std::string ExtensionsUtil::Suffix(const Form& form, const engine::Localization& localization) {
  if (form.suffixKey.empty()) return {};
  return localization.GetText(form.suffixKey, kCommon);
}

bool ExtensionsUtil::ReadsAsOne(float number, std::string_view numberFormat) {
  // The forms with a unit write "N0" or "N3". A number written with
  // decimals takes the plural even when it is 1 ("1.000 Milliarden", as
  // English and German say "1.0 millions"); one written whole reads as one
  // when it rounds to 1 (0.9999996 written "1").
  const bool decimals = numberFormat.size() > 1 && numberFormat[1] != '0';
  if (decimals) return false;
  // With the default rounding mode 1.4 rounds to 1 and reads as one, while 1.5 rounds to 2 and
  // takes the plural.
  return std::nearbyint(static_cast<double>(number)) == 1.0;
}

// The plural is a key of its own, made by adding "S" to the key and not to the text, so a language
// can form its plural as it likes.
std::string ExtensionsUtil::LongName(bool singular, UNIT unit, const engine::Localization& localization) {
  if (!IsUnit(unit)) return {};
  std::string key = GetUnitLongNameKey(unit);
  // "CM_A_LOT" has no plural.
  if (!singular && unit != UNIT::A_LOT) key += 'S';
  return localization.GetText(key, kCommon);
}

// Returns an empty key for a value outside the table instead of reading past it.
std::string ExtensionsUtil::GetUnitLongNameKey(UNIT unit) {
  if (!IsUnit(unit)) return {};
  return std::string(_unitLongNameKeys[static_cast<size_t>(unit)]);
}

// Compares the exact value, since no written number is known here: 1.0 gives the singular,
// although ToLongUnit uses the plural beside "1.000".
std::string ExtensionsUtil::GetUnitLongName(double unitValue, UNIT unit, const engine::Localization& localization) {
  return LongName(unitValue == 1.0, unit, localization);
}

// Logs the same amount in several forms so that they can be compared by eye; nothing is checked.
void ExtensionsUtil::TestUnits(const engine::Localization& localization, const engine::CultureInfo& culture) {
  double unitValue = 1.21;
  for (int i = 0; i < 60; ++i) {
    std::string shortUnit, noDecimalsUnit, perSecondUnit, longUnit;
    const std::string shortText = ToShortUnit(unitValue, shortUnit, localization, culture);
    const std::string noDecimals = ToShortNoDecimalsUnit(unitValue, noDecimalsUnit, localization, culture);
    const std::string perSecond = ToPerSecondUnit(unitValue, perSecondUnit, localization, culture);
    const std::string longText = ToLongUnit(unitValue, longUnit, localization, culture);
    engine::Log::Error("unitValue: " + AmountText(unitValue) + ", short: " + shortText + shortUnit + ", nodecimals: " +
                       noDecimals + noDecimalsUnit + ", perSec: " + perSecond + perSecondUnit + ", long: " + longText +
                       ", noDecimalsNoUnit: " + ToNoDecimalsNoUnit(unitValue, localization, culture));
    // Adds about one digit a round: 1.21, 12.111, 121.121. The sixtieth amount is about 1.21e59,
    // or 121 octodecillion, so the units above that and the text for amounts beyond the units do
    // not appear.
    unitValue = unitValue * 10 + 0.011;
  }
}

}  // namespace format
