#pragma once

#include "format/DateTime.h"

namespace format {

// Conversions between dates and timestamps (whole seconds since
// 1970-01-01 00:00:00).
class DateTimeExtensions {
 public:
  static constexpr DateTime startDate = DateTime{};

  // startDate plus `value` seconds.
  static DateTime ToDateTime(int value);
  // Whole seconds from startDate to `date`, the fraction cut off towards
  // zero.
  static int ToTimestamp(DateTime date);
  // Midnight of the latest day, not after `dateTime`, that is `startofWeek`.
  static DateTime StartOfWeek(DateTime dateTime, DayOfWeek startofWeek);
};

}  // namespace format
