/*
 * Checks how doubles, floats and ints turn into grouped text, and what the unit test dump writes
 * to the log. The first test passes a culture and a format string to the dot separated forms,
 * while the space separated ones take the number alone. The second swaps in its own log sink, runs
 * the dump and reads the captured lines.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/CultureInfo.h"
#include "engine/Localization.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "format/DoubleExtensions.h"
#include "format/ExtensionsUtil.h"
#include "format/FloatExtensions.h"
#include "format/IntExtensions.h"

namespace {

TEST(NumberExtensions, DotSeparatedFollowsTheCultureSpaceSeparatedNever) {
  const auto english = *engine::CultureInfo::ForLanguage("en");
  const auto german = *engine::CultureInfo::ForLanguage("de");
  EXPECT_EQ(format::DoubleExtensions::ToDotSeparated(1234.5, "N2", english), "1,234.50");
  EXPECT_EQ(format::DoubleExtensions::ToDotSeparated(1234.5, "N2", german), "1.234,50");
  EXPECT_EQ(format::FloatExtensions::ToDotSeparated(1.5f, "N2", german), "1,50");
  EXPECT_EQ(format::IntExtensions::ToDotSeparated(1234567, "N0", german), "1.234.567");

  // With no format given, doubles and floats come out with two decimals, so .891 rounds to .89,
  // while ints get none.
  EXPECT_EQ(format::DoubleExtensions::ToSpaceSeparated(-1234567.891), "-1 234 567.89");
  EXPECT_EQ(format::FloatExtensions::ToSpaceSeparated(1234.5f), "1 234.50");
  EXPECT_EQ(format::IntExtensions::ToSpaceSeparated(1234567), "1 234 567");
  EXPECT_EQ(format::IntExtensions::ToSpaceSeparated(5), "5");
}

TEST(NumberExtensions, TestUnitsLogsOneLinePerAmount) {
  engine::Resources resources{SHOPFRONT_TEST_DATA_DIR};
  engine::Localization texts{resources};
  std::vector<std::string> lines;
  // The sink holds a reference to the local lines vector, so the previous sink goes back before
  // the first assertion that can leave the test early.
  auto previous = engine::Log::SetSink([&](engine::Log::Level level, std::string_view line) {
    if (level == engine::Log::Level::Error) lines.emplace_back(line);
  });
  format::ExtensionsUtil::TestUnits(texts, *engine::CultureInfo::ForLanguage("en"));
  engine::Log::SetSink(previous);
  // An ASSERT, because the checks below index up to lines[59] and must not run on a shorter
  // vector.
  ASSERT_EQ(lines.size(), 60u);
  // The amount reads as written, not padded to six decimals or spelled out in full digits.
  EXPECT_EQ(lines[0].rfind("unitValue: 1.21, short: ", 0), 0u) << lines[0];
  EXPECT_EQ(lines[1].rfind("unitValue: 12.111, short: ", 0), 0u) << lines[1];
  // A 60-digit amount would push the marker past column 40; a missing marker gives npos, which
  // fails here too.
  EXPECT_LT(lines[59].find(", short: "), 40u) << lines[59];
  EXPECT_NE(lines[0].find(", short: 1.21, nodecimals: 1, perSec: 1.21/sec, long: 1.21, noDecimalsNoUnit: 1"),
            std::string::npos)
      << lines[0];
  // Sixty steps of ten reach 1.21 x 10^59, in octodecillions.
  EXPECT_NE(lines[59].find("short: 121.122Od, nodecimals: 121Od"), std::string::npos) << lines[59];
}

}  // namespace
