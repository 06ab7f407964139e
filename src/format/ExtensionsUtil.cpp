#include "format/ExtensionsUtil.h"

#include <array>
#include <charconv>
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
constexpr size_t kUnitCount = static_cast<size_t>(UNIT::MAX_UNIT);

// Indexed by the unit's value.
constexpr std::array<std::string_view, kUnitCount> _unitShortNames = {"M", "B", "T", "q", "Q", "s", "S", "o", "N", "d", "U", "D", "Td", "qd", "Qd", "sd", "Sd", "Od", "Nd", "V", "Uv", "Dv", "Tv", "qv", "Qv", "sv", "Sv", "Ov", "Nv", "Tg", "Ut", "Dt", "Tt", "qt", "Qt", "st", "St", "Ot", "Nt", "[X]"};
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

bool IsUnit(UNIT unit) { return unit >= UNIT::MILLION && unit < UNIT::MAX_UNIT; }

// `value` to 15 significant digits ("1.21", "12.111", "1.21111111111111e+59"):
// std::to_string pads to six decimals and spells huge amounts digit by digit.
std::string AmountText(double value) {
  char text[32];
  const auto end = std::to_chars(text, text + sizeof(text), value, std::chars_format::general, 15).ptr;
  return std::string(text, end);
}

}  // namespace

// What sets the forms apart.
struct ExtensionsUtil::Form {
  enum class UnitText { Short, Long, Dropped };
  // Below the threshold: "N2" under 100 instead of "N0".
  bool decimalsBelowHundred;
  std::string_view unitNumberFormat;
  UnitText unitText;
  // Written after the unit, and alone below the threshold.
  std::string_view suffix;
};

template <typename Writer>
std::string ExtensionsUtil::ProcessUnit(double value, const engine::Localization& localization, Writer&& writer) {
  std::string builder;
  if (value < kUnitThreshold) {
    writer(builder, value, UNIT::NONE);
    return builder;
  }
  // Successive division, as the thresholds are tuned for it.
  double scaled = value / kMillion;
  auto unit = UNIT::MILLION;
  while (scaled >= kNextUnitThreshold) {
    if (unit == UNIT::NOVENTRIGINTILLION) return localization.GetText(kALotKey, kCommon);
    unit = static_cast<UNIT>(static_cast<int32_t>(unit) + 1);
    scaled /= 1000.0;
  }
  writer(builder, scaled, unit);
  return builder;
}

std::string ExtensionsUtil::Format(double value, std::string& unitStr, const Form& form,
                                   const engine::Localization& localization, const engine::CultureInfo& culture) {
  unitStr.clear();
  return ProcessUnit(value, localization, [&](std::string& builder, double scaled, UNIT unit) {
    if (unit == UNIT::NONE) {
      const std::string_view format = form.decimalsBelowHundred && scaled < 100 ? "N2" : "N0";
      builder += DoubleExtensions::ToDotSeparated(scaled, format, culture);
      unitStr = form.suffix;
      return;
    }
    // The scaled amount is written as a 32-bit float, as labels always
    // showed it.
    builder += FloatExtensions::ToDotSeparated(static_cast<float>(scaled), form.unitNumberFormat, culture);
    switch (form.unitText) {
      case Form::UnitText::Short:
        unitStr = GetUnitShortName(scaled, unit);
        unitStr += form.suffix;
        break;
      case Form::UnitText::Long:
        unitStr = GetUnitLongName(scaled, unit, localization);
        break;
      case Form::UnitText::Dropped:
        break;
    }
  });
}

std::string ExtensionsUtil::ToShortUnit(double value, std::string& unitStr, const engine::Localization& localization,
                                        const engine::CultureInfo& culture) {
  static constexpr Form form{true, "N3", Form::UnitText::Short, ""};
  return Format(value, unitStr, form, localization, culture);
}

std::string ExtensionsUtil::ToShortNoDecimalsUnit(double value, std::string& unitStr,
                                                  const engine::Localization& localization,
                                                  const engine::CultureInfo& culture) {
  static constexpr Form form{false, "N0", Form::UnitText::Short, ""};
  return Format(value, unitStr, form, localization, culture);
}

std::string ExtensionsUtil::ToShortNoDecimalsInUnit(double value, std::string& unitStr,
                                                    const engine::Localization& localization,
                                                    const engine::CultureInfo& culture) {
  static constexpr Form form{true, "N0", Form::UnitText::Short, ""};
  return Format(value, unitStr, form, localization, culture);
}

std::string ExtensionsUtil::ToShortNeverDecimalsInUnit(double value, std::string& unitStr,
                                                       const engine::Localization& localization,
                                                       const engine::CultureInfo& culture) {
  static constexpr Form form{false, "N0", Form::UnitText::Short, ""};
  return Format(value, unitStr, form, localization, culture);
}

std::string ExtensionsUtil::ToLongUnit(double value, std::string& unitStr, const engine::Localization& localization,
                                       const engine::CultureInfo& culture) {
  static constexpr Form form{true, "N3", Form::UnitText::Long, ""};
  return Format(value, unitStr, form, localization, culture);
}

std::string ExtensionsUtil::ToLongNoDecimalsUnit(double value, std::string& unitStr,
                                                 const engine::Localization& localization,
                                                 const engine::CultureInfo& culture) {
  static constexpr Form form{false, "N0", Form::UnitText::Long, ""};
  return Format(value, unitStr, form, localization, culture);
}

std::string ExtensionsUtil::ToPerSecondUnit(double value, std::string& unitStr,
                                            const engine::Localization& localization,
                                            const engine::CultureInfo& culture) {
  static constexpr Form form{true, "N3", Form::UnitText::Short, "/sec"};
  return Format(value, unitStr, form, localization, culture);
}

std::string ExtensionsUtil::ToNoDecimalsPerMinuteUnit(double value, std::string& unitStr,
                                                      const engine::Localization& localization,
                                                      const engine::CultureInfo& culture) {
  static constexpr Form form{false, "N0", Form::UnitText::Short, "/min"};
  return Format(value, unitStr, form, localization, culture);
}

std::string ExtensionsUtil::ToNoDecimalsNoUnit(double value, const engine::Localization& localization,
                                               const engine::CultureInfo& culture) {
  static constexpr Form form{false, "N0", Form::UnitText::Dropped, ""};
  std::string unitStr;
  return Format(value, unitStr, form, localization, culture);
}

std::string ExtensionsUtil::ToShortUnitWithUnits(double value, const engine::Localization& localization,
                                                 const engine::CultureInfo& culture) {
  std::string unitStr;
  std::string text = ToShortUnit(value, unitStr, localization, culture);
  return text + unitStr;
}

std::string ExtensionsUtil::GetUnitShortName(double unitValue, UNIT unit) {
  if (!IsUnit(unit)) return {};
  return std::string(_unitShortNames[static_cast<size_t>(unit)]);
}

std::string ExtensionsUtil::GetUnitLongNameKey(UNIT unit) {
  if (!IsUnit(unit)) return {};
  return std::string(_unitLongNameKeys[static_cast<size_t>(unit)]);
}

std::string ExtensionsUtil::GetUnitLongName(double unitValue, UNIT unit, const engine::Localization& localization) {
  if (!IsUnit(unit)) return {};
  std::string key = GetUnitLongNameKey(unit);
  // "CM_A_LOT" has no plural.
  if (unitValue != 1.0 && unit != UNIT::A_LOT) key += 'S';
  return localization.GetText(key, kCommon);
}

void ExtensionsUtil::TestUnits(const engine::Localization& localization, const engine::CultureInfo& culture) {
  double unitValue = 1.21;
  for (int i = 0; i < 60; ++i) {
    std::string shortUnit, noDecimalsUnit, perSecondUnit, longUnit;
    const std::string shortText = ToShortUnit(unitValue, shortUnit, localization, culture);
    const std::string noDecimals = ToShortNoDecimalsUnit(unitValue, noDecimalsUnit, localization, culture);
    const std::string perSecond = ToPerSecondUnit(unitValue, perSecondUnit, localization, culture);
    const std::string longText = ToLongUnit(unitValue, longUnit, localization, culture);
    engine::Log::Error("unitValue: " + AmountText(unitValue) + ", short: " + shortText + shortUnit +
                       ", nodecimals: " + noDecimals + noDecimalsUnit + ", perSec: " + perSecond + perSecondUnit +
                       ", long: " + longText +
                       ", noDecimalsNoUnit: " + ToNoDecimalsNoUnit(unitValue, localization, culture));
    unitValue = unitValue * 10 + 0.011;
  }
}

}  // namespace format
