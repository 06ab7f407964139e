#pragma once

#include <string>
#include <string_view>

#include "engine/CultureInfo.h"
#include "format/TimeExtensionsUtil.h"

namespace engine {
class Localization;
}

namespace format {

// Number texts of 32-bit floats, and the time texts of float seconds,
// which read as the whole seconds below them (59.9 s shows as 59 s).
class FloatExtensions {
 public:
  // `value` with `format` in `culture`, by default the process's culture.
  static std::string ToDotSeparated(float value, std::string_view format = "N2",
                                    const engine::CultureInfo& culture = engine::CultureInfo::CurrentCulture());
  static std::string ToSpaceSeparated(float value, std::string_view format = "#,0.00");

  static std::string ToCronometer(float value, TIME_UNIT lowestTimeUnit = TIME_UNIT::SECOND,
                                  TIME_UNIT highestTimeUnit = TIME_UNIT::MINUTE);
  static std::string ToShortReadableTime(float value, const engine::Localization& localization, int maxTimeUnits = -1,
                                         TIME_UNIT lowestTimeUnit = TIME_UNIT::SECOND,
                                         TIME_UNIT highestTimeUnit = TIME_UNIT::DAY);
  static std::string ToLongReadableTime(float value, const engine::Localization& localization, int maxTimeUnits = -1,
                                        TIME_UNIT lowestTimeUnit = TIME_UNIT::SECOND,
                                        TIME_UNIT highestTimeUnit = TIME_UNIT::DAY);

  // The largest whole number not above `value`, held to the int range
  // (not-a-number gives 0).
  static int WholeSeconds(float value);
};

}  // namespace format
