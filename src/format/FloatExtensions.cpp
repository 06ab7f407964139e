/*
 * Writes floats as text by handing them on: numbers go to a culture's formatter, times to the
 * IntExtensions methods. Each time text first passes through WholeSeconds, so fractions are gone
 * before units are worked out and the value already fits an int. No state is kept between calls.
 */
#include "format/FloatExtensions.h"

#include <cmath>
#include <limits>

#include "format/DoubleExtensions.h"
#include "format/IntExtensions.h"

namespace format {

std::string FloatExtensions::ToDotSeparated(float value, std::string_view format, const engine::CultureInfo& culture) {
  return culture.Format(value, format);
}

std::string FloatExtensions::ToSpaceSeparated(float value, std::string_view format) {
  return DoubleExtensions::SpaceSeparatedFormat().Format(value, format);
}

int FloatExtensions::WholeSeconds(float value) {
  // Not-a-number fails both range checks below and would reach the int cast, which is undefined
  // for it.
  if (std::isnan(value)) return 0;
  // Floor, not a plain cast, so negatives go down too: -0.5 gives -1. Double holds both int limits
  // exactly, while float would round 2147483647 up to 2147483648.
  const double whole = std::floor(static_cast<double>(value));
  if (whole <= std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
  if (whole >= std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
  return static_cast<int>(whole);
}

std::string FloatExtensions::ToCronometer(float value, TIME_UNIT lowestTimeUnit, TIME_UNIT highestTimeUnit) {
  return IntExtensions::ToCronometer(WholeSeconds(value), lowestTimeUnit, highestTimeUnit);
}

std::string FloatExtensions::ToShortReadableTime(float value, const engine::Localization& localization,
                                                 int maxTimeUnits, TIME_UNIT lowestTimeUnit,
                                                 TIME_UNIT highestTimeUnit) {
  return IntExtensions::ToShortReadableTime(WholeSeconds(value), localization, maxTimeUnits, lowestTimeUnit,
                                            highestTimeUnit);
}

std::string FloatExtensions::ToLongReadableTime(float value, const engine::Localization& localization, int maxTimeUnits,
                                                TIME_UNIT lowestTimeUnit, TIME_UNIT highestTimeUnit) {
  return IntExtensions::ToLongReadableTime(WholeSeconds(value), localization, maxTimeUnits, lowestTimeUnit,
                                           highestTimeUnit);
}

}  // namespace format
