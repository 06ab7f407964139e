/*
 * Splits a time span into seconds, minutes, hours and days and finds the texts that name these
 * units. Three tables hold the lengths, short-name keys and long-name keys, and the numeric value
 * of a TIME_UNIT is the index into each. Every table read comes after an IsTimeUnit check, so a
 * value outside the four units gives 0 or an empty text instead of a read past the end.
 */
#include "format/TimeExtensionsUtil.h"

#include <array>
#include <string_view>

#include "engine/Localization.h"

namespace format {
namespace {

constexpr std::string_view kCommonTexts = "COMMON";
// In the order of the TIME_UNIT values, like the two key tables below; a new unit needs an entry
// in all three and a case in GetTimeLapsed.
constexpr std::array<int, 4> _timeUnitDurations = {1, 60, 3600, 86400};
constexpr std::array<std::string_view, 4> _timeUnitShortNames = {"CM_SECOND_SHORT", "CM_MINUTE_SHORT", "CM_HOUR_SHORT",
                                                                 "CM_DAY_SHORT"};
constexpr std::array<std::string_view, 4> _timeUnitLongNameKeys = {"CM_SECOND", "CM_MINUTE", "CM_HOUR", "CM_DAY"};

size_t Index(TIME_UNIT unit) { return static_cast<size_t>(unit); }

}  // namespace

bool TimeExtensionsUtil::IsTimeUnit(TIME_UNIT unit) {
  return unit >= TIME_UNIT::SECOND && unit < TIME_UNIT::MAX_TIME_UNIT;
}

double TimeExtensionsUtil::GetTotalTimeLapsed(TimeSpan span, TIME_UNIT unit) {
  if (!IsTimeUnit(unit)) return 0;
  const double seconds = std::chrono::duration<double>(span).count();
  // Fractions are kept: 90 seconds are 90 / 60 = 1.5 minutes.
  return seconds / _timeUnitDurations[Index(unit)];
}

int TimeExtensionsUtil::GetTimeLapsed(TimeSpan span, TIME_UNIT unit) {
  // Part seconds are cut off first. 93784 seconds then split into 1 day, 26 % 24 = 2 hours, 1563 %
  // 60 = 3 minutes and 4 seconds.
  const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(span).count();
  switch (unit) {
    case TIME_UNIT::SECOND: return static_cast<int>(seconds % 60);
    case TIME_UNIT::MINUTE: return static_cast<int>(seconds / 60 % 60);
    case TIME_UNIT::HOUR: return static_cast<int>(seconds / 3600 % 24);
    case TIME_UNIT::DAY: return static_cast<int>(seconds / 86400);
    case TIME_UNIT::MAX_TIME_UNIT: break;
  }
  return 0;
}

int TimeExtensionsUtil::GetTimeUnitDuration(TIME_UNIT unit) {
  return IsTimeUnit(unit) ? _timeUnitDurations[Index(unit)] : 0;
}

std::string TimeExtensionsUtil::GetTimeUnitShortNameKey(TIME_UNIT unit) {
  return IsTimeUnit(unit) ? std::string(_timeUnitShortNames[Index(unit)]) : std::string();
}

std::string TimeExtensionsUtil::GetTimeUnitLongNameKey(TIME_UNIT unit) {
  return IsTimeUnit(unit) ? std::string(_timeUnitLongNameKeys[Index(unit)]) : std::string();
}

std::string TimeExtensionsUtil::GetTimeUnitShortName(int timeLapsed, TIME_UNIT unit,
                                                     const engine::Localization& localization) {
  if (!IsTimeUnit(unit)) return {};
  return localization.GetText(_timeUnitShortNames[Index(unit)], kCommonTexts);
}

std::string TimeExtensionsUtil::GetTimeUnitLongName(int timeLapsed, TIME_UNIT unit,
                                                    const engine::Localization& localization) {
  if (!IsTimeUnit(unit)) return {};
  std::string key(_timeUnitLongNameKeys[Index(unit)]);
  // 0 counts as plural too: 0 and 5 minutes both look up "CM_MINUTES".
  if (timeLapsed != 1) key += 'S';
  return " " + localization.GetText(key, kCommonTexts);
}

}  // namespace format
