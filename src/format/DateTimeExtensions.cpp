/*
 * Converts between dates and second counts and finds where a week begins.
 */
#include "format/DateTimeExtensions.h"

namespace format {

DateTime DateTimeExtensions::ToDateTime(int value) { return startDate + std::chrono::seconds(value); }

int DateTimeExtensions::ToTimestamp(DateTime date) {
  return static_cast<int>(std::chrono::duration_cast<std::chrono::seconds>(date - startDate).count());
}

DateTime DateTimeExtensions::StartOfWeek(DateTime dateTime, DayOfWeek startofWeek) {
  const auto day = std::chrono::floor<std::chrono::days>(dateTime);
  // Weekday subtraction wraps into 0 to 6: from a Sunday back to Monday is 6 days, never -1.
  const auto daysSinceStart = DayOfWeek(day) - startofWeek;
  return DateTime(day - daysSinceStart);
}

}  // namespace format
