/*
 * Writes ints as number texts and whole seconds as time texts, and places a number within a range.
 * The time forms share one loop, ProcessTime, which splits the seconds from the highest unit down
 * and hands a writer one unit's count at a time. The writer adds the text and reports whether it
 * wrote, which is what counts against the unit limit.
 */
#include "format/IntExtensions.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "format/DateTimeExtensions.h"
#include "format/DoubleExtensions.h"

namespace format {
namespace {

// Whole seconds are written in plain digits whatever the language, like
// a stopwatch.
void AppendDigits(std::string& text, int value, int minDigits) {
  char digits[16];
  const bool negative = value < 0;
  // Widened before negating, since the lowest int has no positive int counterpart. The sign goes
  // in ahead of the padding, so -5 with two digits becomes "-05".
  const long long magnitude = negative ? -static_cast<long long>(value) : value;
  const auto end = std::to_chars(digits, digits + sizeof(digits), magnitude).ptr;
  if (negative) text += '-';
  for (int padding = minDigits - static_cast<int>(end - digits); padding > 0; --padding) text += '0';
  text.append(digits, end);
}

// A unit with nothing to show is left out, unless it is the lowest one
// and nothing has been written: a duration of 0 still reads "0s".
bool ShowsInReadableTime(const std::string& builder, int count, TIME_UNIT unit, TIME_UNIT lowestTimeUnit) {
  return count > 0 || (unit == lowestTimeUnit && builder.empty());
}

}  // namespace

std::string IntExtensions::ToDotSeparated(int value, std::string_view format, const engine::CultureInfo& culture) {
  return culture.Format(value, format);
}

std::string IntExtensions::ToSpaceSeparated(int value, std::string_view format) {
  return DoubleExtensions::SpaceSeparatedFormat().Format(value, format);
}

engine::CultureInfo IntExtensions::GetCurrentCultureInfo() { return engine::CultureInfo::ForDevice(); }

std::string IntExtensions::ToCronometer(int value, TIME_UNIT lowestTimeUnit, TIME_UNIT highestTimeUnit) {
  // Passing -1 lifts the unit limit, and the writer keeps zero units, so 3605 from hours to
  // seconds gives "1:00:05". Only the first count goes unpadded.
  return ProcessTime(value, -1, lowestTimeUnit, highestTimeUnit, [](std::string& builder, int count, TIME_UNIT) {
    if (builder.empty()) {
      AppendDigits(builder, count, 1);
    } else {
      builder += ':';
      AppendDigits(builder, count, 2);
    }
    return true;
  });
}

std::string IntExtensions::ToShortReadableTime(int value, const engine::Localization& localization, int maxTimeUnits,
                                               TIME_UNIT lowestTimeUnit, TIME_UNIT highestTimeUnit) {
  return ReadableTime(value, localization, maxTimeUnits, lowestTimeUnit, highestTimeUnit,
                      TimeExtensionsUtil::GetTimeUnitShortName);
}

std::string IntExtensions::ToLongReadableTime(int value, const engine::Localization& localization, int maxTimeUnits,
                                              TIME_UNIT lowestTimeUnit, TIME_UNIT highestTimeUnit) {
  return ReadableTime(value, localization, maxTimeUnits, lowestTimeUnit, highestTimeUnit,
                      TimeExtensionsUtil::GetTimeUnitLongName);
}

// "1h 2m 5s" or "1 hour 2 minutes 5 seconds".
std::string IntExtensions::ReadableTime(int value, const engine::Localization& localization, int maxTimeUnits,
                                        TIME_UNIT lowestTimeUnit, TIME_UNIT highestTimeUnit, UnitName unitName) {
  return ProcessTime(value, maxTimeUnits, lowestTimeUnit, highestTimeUnit,
                     [&](std::string& builder, int count, TIME_UNIT unit) {
                       // False keeps a skipped unit from using up the limit: 3605 with a limit of
                       // 2 gives "1h 5s".
                       if (!ShowsInReadableTime(builder, count, unit, lowestTimeUnit)) return false;
                       if (!builder.empty()) builder += ' ';
                       AppendDigits(builder, count, 1);
                       builder += unitName(count, unit, localization);
                       return true;
                     });
}

std::string IntExtensions::ProcessTime(int value, int maxTimeUnits, TIME_UNIT lowestTimeUnit, TIME_UNIT highestTimeUnit,
                                       const OnProcessTimeUnit& writer) {
  std::string builder;
  const int unitSpan = static_cast<int>(highestTimeUnit) - static_cast<int>(lowestTimeUnit);
  // Room for a colon and two digits per unit, only an estimate. The max keeps a reversed range
  // from becoming a huge size.
  builder.reserve(static_cast<size_t>(std::max(0, unitSpan)) * 3 + 3);
  int written = 0;
  for (int unitValue = static_cast<int>(highestTimeUnit); unitValue >= static_cast<int>(lowestTimeUnit); --unitValue) {
    const auto unit = static_cast<TIME_UNIT>(unitValue);
    const int duration = TimeExtensionsUtil::GetTimeUnitDuration(unit);
    // A unit without a duration would divide by zero below.
    if (duration == 0) continue;
    if (writer(builder, value / duration, unit)) {
      ++written;
      // Stopping here drops the rest without rounding: 3725 with a limit of 2 gives "1h 2m".
      if (maxTimeUnits >= 0 && written >= maxTimeUnits) break;
    }
    // The remainder goes to the lower units: 3725 leaves 125 after the hours, then 5 after the
    // minutes.
    value %= duration;
  }
  return builder;
}

float IntExtensions::Normalize(int value, int min, int max) {
  // Taken in double so that max - min can't overflow int: 15 between 10 and 20 gives 0.5. With min
  // above max the scale runs downwards, so 12 from 20 to 10 gives 0.8.
  const double position = (static_cast<double>(value) - min) / (static_cast<double>(max) - min);
  // min == max divides by zero: above it reads full, below it empty, and
  // on it (0 / 0) empty rather than not-a-number.
  if (std::isnan(position)) return 0.0f;
  return static_cast<float>(std::clamp(position, 0.0, 1.0));
}

DateTime IntExtensions::ToDate(int timestamp) { return DateTimeExtensions::ToDateTime(timestamp); }

}  // namespace format
