/*
 * Checks the text forms of a number of seconds, the splitting of time spans into units,
 * timestamps, week starts and the clamping of a value to a range. The int forms are checked
 * against literal texts; the float forms are then mostly compared with the int forms, so they rely
 * on the int tests holding. The readable forms take their unit words from the localization texts,
 * which a fixture loads, while the stopwatch form needs none.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "engine/Localization.h"
#include "engine/Resources.h"
#include "format/DateTimeExtensions.h"
#include "format/FloatExtensions.h"
#include "format/IntExtensions.h"
#include "format/TimeExtensionsUtil.h"

namespace {

using format::FloatExtensions;
using format::IntExtensions;
using format::TIME_UNIT;
using namespace std::chrono;

// Members are built in declaration order, so resources must stay above texts, which is constructed
// from it. Each test gets a new fixture, so missing keys don't carry over from another test.
class TimeFormatTest : public ::testing::Test {
 protected:
  engine::Resources resources{SHOPFRONT_TEST_DATA_DIR};
  engine::Localization texts{resources};
};

TEST(TimeFormat, Stopwatch) {
  struct Case {
    int seconds;
    TIME_UNIT lowest;
    TIME_UNIT highest;
    std::string text;
  };
  // Units below the highest are padded to two digits and the highest is not. 3725 is 1 x 3600 + 2
  // x 60 + 5, giving 1:02:05, or 62:05 when minutes are highest. With minutes lowest the 5 seconds
  // are dropped, not rounded.
  const std::vector<Case> cases = {
      {65, TIME_UNIT::SECOND, TIME_UNIT::MINUTE, "1:05"},
      {5, TIME_UNIT::SECOND, TIME_UNIT::MINUTE, "0:05"},
      {0, TIME_UNIT::SECOND, TIME_UNIT::MINUTE, "0:00"},
      {3725, TIME_UNIT::SECOND, TIME_UNIT::HOUR, "1:02:05"},
      // The highest unit takes everything above it.
      {3725, TIME_UNIT::SECOND, TIME_UNIT::MINUTE, "62:05"},
      {90061, TIME_UNIT::SECOND, TIME_UNIT::DAY, "1:01:01:01"},
      {3725, TIME_UNIT::MINUTE, TIME_UNIT::HOUR, "1:02"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(IntExtensions::ToCronometer(c.seconds, c.lowest, c.highest), c.text) << c.seconds;
  }
  // Without units the call gives the same text as seconds to minutes does for 65.
  EXPECT_EQ(IntExtensions::ToCronometer(65), "1:05");
}

TEST_F(TimeFormatTest, ReadableForms) {
  struct Case {
    int seconds;
    int maxTimeUnits;
    TIME_UNIT lowest;
    std::string shortText;
    std::string longText;
  };
  // A limit of -1 means all units; a limit of 2 cuts 3725 to "1h 2m" without rounding. 86405 with
  // limit 2 skips its zero hours and minutes, so the seconds still fit.
  const std::vector<Case> cases = {
      {3725, -1, TIME_UNIT::SECOND, "1h 2m 5s", "1 hour 2 minutes 5 seconds"},
      {3725, 2, TIME_UNIT::SECOND, "1h 2m", "1 hour 2 minutes"},
      // Zero units are left out...
      {3600, -1, TIME_UNIT::SECOND, "1h", "1 hour"},
      // ...and do not count towards the limit.
      {86400 + 5, 2, TIME_UNIT::SECOND, "1d 5s", "1 day 5 seconds"},
      {60, -1, TIME_UNIT::SECOND, "1m", "1 minute"},
      {120, -1, TIME_UNIT::SECOND, "2m", "2 minutes"},
      {3 * 86400 + 7200, -1, TIME_UNIT::SECOND, "3d 2h", "3 days 2 hours"},
      // Nothing to show still shows the lowest unit.
      {0, -1, TIME_UNIT::SECOND, "0s", "0 seconds"},
      {59, -1, TIME_UNIT::MINUTE, "0m", "0 minutes"},
      {3659, -1, TIME_UNIT::MINUTE, "1h", "1 hour"},
      {-5, -1, TIME_UNIT::SECOND, "-5s", "-5 seconds"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(IntExtensions::ToShortReadableTime(c.seconds, texts, c.maxTimeUnits, c.lowest), c.shortText)
        << c.seconds << " max " << c.maxTimeUnits;
    EXPECT_EQ(IntExtensions::ToLongReadableTime(c.seconds, texts, c.maxTimeUnits, c.lowest), c.longText)
        << c.seconds << " max " << c.maxTimeUnits;
  }
  // Days are the highest unit by default; with hours highest they pile up.
  EXPECT_EQ(IntExtensions::ToShortReadableTime(90000, texts, -1, TIME_UNIT::SECOND, TIME_UNIT::HOUR), "25h");
  // Stays last, so that it covers the lookups of all the calls above; a unit word without a text
  // would show up here.
  EXPECT_TRUE(texts.missingKeys().empty());
}

TEST_F(TimeFormatTest, FloatFormsReadTheWholeSecondsBelow) {
  // 59.9 must read as 59, never 60, and 0.4 as 0; 86405 goes past a day.
  const float values[] = {59.9f, 59.0f, 3725.5f, 0.4f, 86405.0f};
  for (float value : values) {
    // Floor comes before the cast because a cast alone cuts towards zero, which differs for
    // negative values.
    const int whole = static_cast<int>(std::floor(value));
    EXPECT_EQ(FloatExtensions::ToCronometer(value), IntExtensions::ToCronometer(whole)) << value;
    EXPECT_EQ(FloatExtensions::ToShortReadableTime(value, texts, 2),
              IntExtensions::ToShortReadableTime(whole, texts, 2))
        << value;
    EXPECT_EQ(FloatExtensions::ToLongReadableTime(value, texts), IntExtensions::ToLongReadableTime(whole, texts))
        << value;
  }
  // A literal text, so that the float and int forms can't pass merely by agreeing with each other.
  EXPECT_EQ(FloatExtensions::ToShortReadableTime(59.9f, texts), "59s");
  // Below zero the whole number below is further from zero.
  EXPECT_EQ(FloatExtensions::WholeSeconds(-0.5f), -1);
  // Casting a float that doesn't fit an int, or NaN, is undefined in C++, so the expected results
  // are fixed values: the largest int and 0.
  EXPECT_EQ(FloatExtensions::WholeSeconds(1e20f), std::numeric_limits<int>::max());
  EXPECT_EQ(FloatExtensions::WholeSeconds(std::nanf("")), 0);
}

TEST(TimeFormat, UnitTables) {
  // In seconds this is 86400 + 7200 + 180 + 4 + 0.5 = 93784.5, with a different count in each unit
  // so that mixed-up units show.
  const auto span = days(1) + hours(2) + minutes(3) + seconds(4) + milliseconds(500);
  const format::TimeSpan lapse = duration_cast<format::TimeSpan>(span);
  // The lapsed value is what is left for one unit after the larger ones are taken out: 4 seconds
  // here, not 93784.
  EXPECT_EQ(format::TimeExtensionsUtil::GetTimeLapsed(lapse, TIME_UNIT::SECOND), 4);
  EXPECT_EQ(format::TimeExtensionsUtil::GetTimeLapsed(lapse, TIME_UNIT::MINUTE), 3);
  EXPECT_EQ(format::TimeExtensionsUtil::GetTimeLapsed(lapse, TIME_UNIT::HOUR), 2);
  EXPECT_EQ(format::TimeExtensionsUtil::GetTimeLapsed(lapse, TIME_UNIT::DAY), 1);
  EXPECT_EQ(format::TimeExtensionsUtil::GetTimeLapsed(lapse, TIME_UNIT::MAX_TIME_UNIT), 0);
  // The total is the whole span in one unit, with its fraction kept.
  EXPECT_DOUBLE_EQ(format::TimeExtensionsUtil::GetTotalTimeLapsed(lapse, TIME_UNIT::SECOND), 93784.5);
  EXPECT_DOUBLE_EQ(format::TimeExtensionsUtil::GetTotalTimeLapsed(lapse, TIME_UNIT::HOUR), 93784.5 / 3600);
  EXPECT_DOUBLE_EQ(format::TimeExtensionsUtil::GetTotalTimeLapsed(lapse, TIME_UNIT::MAX_TIME_UNIT), 0);
  EXPECT_EQ(format::TimeExtensionsUtil::GetTimeUnitDuration(TIME_UNIT::DAY), 86400);
}

// Builds a local time from calendar parts: midnight of the day plus hours and minutes. No time
// zone is applied, so results don't depend on the machine's setting.
format::DateTime Date(int year, unsigned month, unsigned day, int hour = 0, int minute = 0) {
  return format::DateTime(
             local_days(year_month_day(std::chrono::year(year), std::chrono::month(month), std::chrono::day(day)))) +
         hours(hour) + minutes(minute);
}

TEST(DateTimeExtensions, TimestampsCountWholeSecondsFrom1970) {
  using format::DateTimeExtensions;
  EXPECT_EQ(DateTimeExtensions::ToTimestamp(Date(1970, 1, 2)), 86400);
  EXPECT_EQ(DateTimeExtensions::ToDateTime(86400), Date(1970, 1, 2));
  EXPECT_EQ(IntExtensions::ToDate(86400), Date(1970, 1, 2));
  // Starts from a timestamp and goes there and back, so whole seconds must survive both
  // conversions.
  EXPECT_EQ(DateTimeExtensions::ToTimestamp(DateTimeExtensions::ToDateTime(1700000000)), 1700000000);
  // The fraction is cut off towards zero, on both sides of 1970.
  EXPECT_EQ(DateTimeExtensions::ToTimestamp(Date(1970, 1, 1) + milliseconds(1900)), 1);
  // -1.5 s gives -1, where rounding down would give -2. WholeSeconds on floats does round down, so
  // the two are not interchangeable below zero.
  EXPECT_EQ(DateTimeExtensions::ToTimestamp(Date(1970, 1, 1) - milliseconds(1500)), -1);
}

TEST(DateTimeExtensions, StartOfWeekIsMidnightOfTheLatestStartDay) {
  using format::DateTimeExtensions;
  // 2024-05-15 is a Wednesday.
  EXPECT_EQ(DateTimeExtensions::StartOfWeek(Date(2024, 5, 15, 14, 30), Monday), Date(2024, 5, 13));
  // On the start day itself the result is that same day's midnight, not a week earlier.
  EXPECT_EQ(DateTimeExtensions::StartOfWeek(Date(2024, 5, 13, 9, 0), Monday), Date(2024, 5, 13));
  EXPECT_EQ(DateTimeExtensions::StartOfWeek(Date(2024, 5, 15, 14, 30), Sunday), Date(2024, 5, 12));
  // A start day later in the week than the date reaches back into the previous week: from
  // Wednesday to the last Thursday is 6 days, 15 - 6 = 9.
  EXPECT_EQ(DateTimeExtensions::StartOfWeek(Date(2024, 5, 15, 14, 30), Thursday), Date(2024, 5, 9));
  // Across a month and a year.
  EXPECT_EQ(DateTimeExtensions::StartOfWeek(Date(2025, 1, 1, 8, 0), Monday), Date(2024, 12, 30));
}

// The arguments are value, minimum, maximum: 25 in 20 to 30 gives 5 / 10 = 0.5. The last case
// spans the full int range, whose width doesn't fit an int.
TEST(IntExtensions, NormalizeClampsToZeroToOne) {
  EXPECT_FLOAT_EQ(IntExtensions::Normalize(5, 0, 10), 0.5f);
  EXPECT_FLOAT_EQ(IntExtensions::Normalize(-1, 0, 10), 0.0f);
  EXPECT_FLOAT_EQ(IntExtensions::Normalize(11, 0, 10), 1.0f);
  EXPECT_FLOAT_EQ(IntExtensions::Normalize(25, 20, 30), 0.5f);
  // An empty range: above reads full, on or below empty.
  EXPECT_FLOAT_EQ(IntExtensions::Normalize(6, 5, 5), 1.0f);
  // Minimum and maximum are equal here, so the plain formula would be 0 / 0.
  EXPECT_FLOAT_EQ(IntExtensions::Normalize(5, 5, 5), 0.0f);
  EXPECT_FLOAT_EQ(IntExtensions::Normalize(4, 5, 5), 0.0f);
  // No overflow on the far ends of the int range.
  EXPECT_FLOAT_EQ(IntExtensions::Normalize(std::numeric_limits<int>::max(), std::numeric_limits<int>::min(),
                                           std::numeric_limits<int>::max()),
                  1.0f);
}

}  // namespace
