#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/CultureInfo.h"
#include "format/DateTime.h"
#include "format/TimeExtensionsUtil.h"

namespace engine {
class Localization;
}

namespace format {

// Number texts of whole numbers, time texts of whole seconds, and the
// player's culture.
class IntExtensions {
 public:
  // Writes one unit's whole count; true when it wrote something.
  using OnProcessTimeUnit = std::function<bool(std::string& builder, int count, TIME_UNIT unit)>;

  // `value` with `format` in `culture`, by default the process's culture.
  static std::string ToDotSeparated(int value, std::string_view format = "N0",
                                    const engine::CultureInfo& culture = engine::CultureInfo::CurrentCulture());
  // `value` grouped with spaces whatever the language ("1 234 567").
  static std::string ToSpaceSeparated(int value, std::string_view format = "#,0");

  // The specific culture of the device's language, or the process's
  // culture when the device names no language the platform knows.
  static engine::CultureInfo GetCurrentCultureInfo();

  // Stopwatch text of `value` seconds: "1:05", "1:02:05". The highest unit
  // takes everything above it (3725 s to minutes is "62:05").
  static std::string ToCronometer(int value, TIME_UNIT lowestTimeUnit = TIME_UNIT::SECOND,
                                  TIME_UNIT highestTimeUnit = TIME_UNIT::MINUTE);
  // Counts with short unit names, zero units left out: "1h 2m 5s". At most
  // `maxTimeUnits` units are written (all when negative).
  static std::string ToShortReadableTime(int value, const engine::Localization& localization, int maxTimeUnits = -1,
                                         TIME_UNIT lowestTimeUnit = TIME_UNIT::SECOND,
                                         TIME_UNIT highestTimeUnit = TIME_UNIT::DAY);
  // The same with long names: "1 hour 2 minutes 5 seconds".
  static std::string ToLongReadableTime(int value, const engine::Localization& localization, int maxTimeUnits = -1,
                                        TIME_UNIT lowestTimeUnit = TIME_UNIT::SECOND,
                                        TIME_UNIT highestTimeUnit = TIME_UNIT::DAY);

  // Where `value` lies between `min` and `max`, clamped to [0, 1].
  static float Normalize(int value, int min, int max);
  static DateTime ToDate(int timestamp);

 private:
  using UnitName = std::string (*)(int count, TIME_UNIT unit, const engine::Localization& localization);
  // The two readable forms differ only in the unit names.
  static std::string ReadableTime(int value, const engine::Localization& localization, int maxTimeUnits,
                                  TIME_UNIT lowestTimeUnit, TIME_UNIT highestTimeUnit, UnitName unitName);
  static std::string ProcessTime(int value, int maxTimeUnits, TIME_UNIT lowestTimeUnit, TIME_UNIT highestTimeUnit,
                                 const OnProcessTimeUnit& writer);
};

}  // namespace format
