#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "engine/CultureInfo.h"

namespace engine {
class Localization;
}

namespace format {

// Amounts of money far beyond what fits on a label (up to about 10^123),
// scaled into a named unit (million, billion, ...) and written in one of a
// few fixed forms. Each form returns the number; the unit's text comes
// back in `unitStr` for the caller to place. Amounts below 10^8 are
// written whole; amounts beyond the last unit give the "CM_A_LOT" text
// alone. Unit names, short ("B") and long ("billion"), and the "/sec" and
// "/min" suffixes come from the "COMMON" texts, numbers from `culture`.
class ExtensionsUtil {
 public:
  enum class UNIT : int32_t {
    NONE = -1,
    MILLION = 0,                 // 10^6
    BILLION = 1,                 // 10^9
    TRILLION = 2,                // 10^12
    QUADRILLION = 3,             // 10^15
    QUINTILLION = 4,             // 10^18
    SEXTILLION = 5,              // 10^21
    SEPTILLION = 6,              // 10^24
    OCTILLION = 7,               // 10^27
    NONILLION = 8,               // 10^30
    DECILLION = 9,               // 10^33
    UNDECILLION = 10,            // 10^36
    DUODECILLION = 11,           // 10^39
    TREDECILLION = 12,           // 10^42
    QUATTORDECILLION = 13,       // 10^45
    QUINDECILLION = 14,          // 10^48
    SEXDECILLION = 15,           // 10^51
    SEPTENDECILLION = 16,        // 10^54
    OCTODECILLION = 17,          // 10^57
    NOVEMDECILLION = 18,         // 10^60
    VIGINTILLION = 19,           // 10^63
    UNVIGINTILLION = 20,         // 10^66
    DUOVIGINTILLION = 21,        // 10^69
    TRESVIGINTILLION = 22,       // 10^72
    QUATTUORVIGINTILLION = 23,   // 10^75
    QUINQUAVIGINTILLION = 24,    // 10^78
    SESVIGINTILLION = 25,        // 10^81
    SEPTEMVIGINTILLION = 26,     // 10^84
    OCTOVIGINTILLION = 27,       // 10^87
    NOVEMVIGINTILLION = 28,      // 10^90
    TRIGINTILLION = 29,          // 10^93
    UNTRIGINTILLION = 30,        // 10^96
    DUOTRIGINTILLION = 31,       // 10^99
    TRESTRIGINTILLION = 32,      // 10^102
    QUATTUORTRIGINTILLION = 33,  // 10^105
    QUINQUATRIGINTILLION = 34,   // 10^108
    SESTRIGINTILLION = 35,       // 10^111
    SEPTENTRIGINTILLION = 36,    // 10^114
    OCTOTRIGINTILLION = 37,      // 10^117
    NOVENTRIGINTILLION = 38,     // 10^120
    A_LOT = 39,                  // beyond the table: no number is shown
    MAX_UNIT = 40,
  };

  // Appends the number of an amount scaled to `unit` (NONE: unscaled).
  using OnProcessUnit = std::function<void(std::string& builder, double value, UNIT unit)>;

  // Below the unit threshold: "N2" under 100, else "N0"; with a unit:
  // "N3" and the short name ("1.500", "B").
  static std::string ToShortUnit(double value, std::string& unitStr, const engine::Localization& localization,
                                 const engine::CultureInfo& culture);
  // "N0" always; short name.
  static std::string ToShortNoDecimalsUnit(double value, std::string& unitStr, const engine::Localization& localization,
                                           const engine::CultureInfo& culture);
  // "N2" under 100, else "N0"; with a unit "N0" and the short name.
  static std::string ToShortNoDecimalsInUnit(double value, std::string& unitStr,
                                             const engine::Localization& localization,
                                             const engine::CultureInfo& culture);
  // "N0" always; short name.
  static std::string ToShortNeverDecimalsInUnit(double value, std::string& unitStr,
                                                const engine::Localization& localization,
                                                const engine::CultureInfo& culture);
  // Like ToShortUnit with the long name ("billion"). The plural follows
  // the number as written: singular only for a whole "1" (so never with
  // this form's three decimals: "1,000 Milliarden").
  static std::string ToLongUnit(double value, std::string& unitStr, const engine::Localization& localization,
                                const engine::CultureInfo& culture);
  // "N0" always; long name, singular when the number is written "1".
  static std::string ToLongNoDecimalsUnit(double value, std::string& unitStr, const engine::Localization& localization,
                                          const engine::CultureInfo& culture);
  // Like ToShortUnit; the unit is the short name and "/sec" ("/sec" alone
  // below the threshold).
  static std::string ToPerSecondUnit(double value, std::string& unitStr, const engine::Localization& localization,
                                     const engine::CultureInfo& culture);
  // "N0" always; the short name and "/min" ("/min" alone below the
  // threshold).
  static std::string ToNoDecimalsPerMinuteUnit(double value, std::string& unitStr,
                                               const engine::Localization& localization,
                                               const engine::CultureInfo& culture);
  // "N0" always, the unit dropped: only the scaled number.
  static std::string ToNoDecimalsNoUnit(double value, const engine::Localization& localization,
                                        const engine::CultureInfo& culture);
  // ToShortUnit with its unit right after the number ("1.500B").
  static std::string ToShortUnitWithUnits(double value, const engine::Localization& localization,
                                          const engine::CultureInfo& culture);

  // The short name of `unit` in the player's language ("B"; German
  // writes a no-break space and "Mrd.");
  // empty for NONE, A_LOT and MAX_UNIT.
  static std::string GetUnitShortName(double unitValue, UNIT unit, const engine::Localization& localization);
  // The "COMMON" key of the unit's short name ("CM_BILLION_SHORT").
  static std::string GetUnitShortNameKey(UNIT unit);
  // The long name of `unit` in the player's language, plural unless
  // `unitValue` is exactly 1.
  static std::string GetUnitLongName(double unitValue, UNIT unit, const engine::Localization& localization);
  // The "COMMON" key of the unit's singular long name ("CM_BILLION").
  static std::string GetUnitLongNameKey(UNIT unit);

  // Diagnostic: logs every form for 60 growing amounts, one error-level
  // line each. Nothing in the game calls it.
  static void TestUnits(const engine::Localization& localization, const engine::CultureInfo& culture);

 private:
  struct Form;
  static std::string Format(double value, std::string& unitStr, const Form& form,
                            const engine::Localization& localization, const engine::CultureInfo& culture);
  static std::string Suffix(const Form& form, const engine::Localization& localization);
  // True when `number` written with `numberFormat` ("N0", "N3") takes the
  // singular.
  static bool ReadsAsOne(float number, std::string_view numberFormat);
  static std::string LongName(bool singular, UNIT unit, const engine::Localization& localization);
  template <typename Writer>
  static std::string ProcessUnit(double value, const engine::Localization& localization, Writer&& writer);
};

}  // namespace format
