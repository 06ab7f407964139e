#pragma once

#include <cstdint>
#include <string>

#include "format/DateTime.h"

namespace engine {
class Localization;
}

namespace format {

enum class TIME_UNIT : int32_t { SECOND = 0, MINUTE = 1, HOUR = 2, DAY = 3, MAX_TIME_UNIT = 4 };

// The time units: their length in seconds and the keys of their names in
// the "COMMON" texts. Units outside SECOND..DAY have no length and no name.
class TimeExtensionsUtil {
 public:
  // The span's total seconds, minutes, hours or days.
  static double GetTotalTimeLapsed(TimeSpan span, TIME_UNIT unit);
  // The span's seconds (0-59), minutes (0-59), hours (0-23) or whole days.
  static int GetTimeLapsed(TimeSpan span, TIME_UNIT unit);
  static int GetTimeUnitDuration(TIME_UNIT unit);
  // The unit's short name ("s"); the same for one or many.
  static std::string GetTimeUnitShortName(int timeLapsed, TIME_UNIT unit, const engine::Localization& localization);
  // A space, then the unit's long name, plural unless `timeLapsed` is 1
  // (" minute", " minutes").
  static std::string GetTimeUnitLongName(int timeLapsed, TIME_UNIT unit, const engine::Localization& localization);

  static std::string GetTimeUnitShortNameKey(TIME_UNIT unit);
  // The singular key; the plural key adds "S".
  static std::string GetTimeUnitLongNameKey(TIME_UNIT unit);

 private:
  static bool IsTimeUnit(TIME_UNIT unit);
};

}  // namespace format
