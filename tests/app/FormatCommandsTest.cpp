/*
 * Checks the commands that print an amount or a duration in each of the game's text forms, one per
 * line as name, number and unit with tabs between. Some tests start the real program and look at
 * its exit code, its output and the data folder; others call the command functions directly with
 * string streams, which suits trying many bad values. The last test compares a whole listing made
 * by a script with a recorded file.
 */
#include "app/FormatCommands.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "RunProcess.h"

namespace {

namespace fs = std::filesystem;
using testing_support::RunProcess;

// getline drops the line ends, so a final newline adds no empty line, and empty text gives no
// lines.
std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::stringstream stream(text);
  for (std::string line; std::getline(stream, line);) lines.push_back(line);
  return lines;
}

class FormatCommandsBinaryTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Process id and test name together keep tests that run at the same time out of each other's
    // folders.
    dataFolder = fs::temp_directory_path() / ("shopfront_format_" + std::to_string(::getpid()) + "_" +
                                              ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // Clears what an earlier run with the same process id may have left, since the tests expect an
    // empty folder at the end.
    fs::remove_all(dataFolder);
    fs::create_directories(dataFolder);
  }
  void TearDown() override { fs::remove_all(dataFolder); }

  // The arguments go into the command line as they are, so one string can carry several options
  // with their values.
  testing_support::ProcessResult Run(const std::string& arguments) const {
    // No display: a command that opened a window would fail here.
    return RunProcess("env -u DISPLAY " + std::string(SHOPFRONT_BINARY) + " --assets " + SHOPFRONT_ASSETS_DIR +
                      " --data-dir " + dataFolder.string() + " " + arguments);
  }

  fs::path dataFolder;
};

TEST_F(FormatCommandsBinaryTest, ShowAmountPrintsEveryFormInTheLanguage) {
  const auto english = Run("--show-amount 1500000000 --lang en");
  ASSERT_EQ(english.exitCode, 0) << english.errors;
  // 1,500,000,000 is 1.5 billion: the forms with decimals show 1.500 and those without round up to
  // 2. A row without a unit still ends in its tab, so the columns stay countable.
  EXPECT_EQ(Lines(english.output), (std::vector<std::string>{
                                       "ToShortUnit\t1.500\tB",
                                       "ToShortNoDecimalsUnit\t2\tB",
                                       "ToShortNoDecimalsInUnit\t2\tB",
                                       "ToShortNeverDecimalsInUnit\t2\tB",
                                       "ToLongUnit\t1.500\tbillion",
                                       "ToLongNoDecimalsUnit\t2\tbillion",
                                       "ToPerSecondUnit\t1.500\tB/sec",
                                       "ToNoDecimalsPerMinuteUnit\t2\tB/min",
                                       "ToNoDecimalsNoUnit\t2\t",
                                       "ToShortUnitWithUnits\t1.500B\t",
                                   }));

  const auto german = Run("--show-amount 1500000000 --lang de");
  ASSERT_EQ(german.exitCode, 0) << german.errors;
  const auto lines = Lines(german.output);
  // Stops here if lines are missing, because the checks below index into them.
  ASSERT_EQ(lines.size(), 10u) << german.output;
  // German abbreviations, apart from the number by a no-break space.
  EXPECT_EQ(lines[0], "ToShortUnit\t1,500\t\u00a0Mrd.");
  EXPECT_EQ(lines[4], "ToLongUnit\t1,500\tMilliarden");

  const auto small = Run("--show-amount 99999999 --lang de");
  ASSERT_EQ(small.exitCode, 0) << small.errors;
  // Just below a hundred million the short form still writes the number out in full, with German
  // dots between the groups and an empty unit.
  EXPECT_EQ(Lines(small.output)[0], "ToShortUnit\t99.999.999\t");
  // A check only reads: nothing is saved.
  EXPECT_TRUE(fs::is_empty(dataFolder));
}

TEST_F(FormatCommandsBinaryTest, ShowTimePrintsTheTimeForms) {
  const auto english = Run("--show-time 3725 --lang en");
  ASSERT_EQ(english.exitCode, 0) << english.errors;
  // 3725 seconds are 62 * 60 + 5, or 1 hour, 2 minutes and 5 seconds. The first form does not
  // carry minutes over into hours, hence 62:05.
  EXPECT_EQ(Lines(english.output), (std::vector<std::string>{
                                       "ToCronometer\t62:05\t",
                                       "ToShortReadableTime\t1h 2min 5s\t",
                                       "ToLongReadableTime\t1 hour 2 minutes 5 seconds\t",
                                   }));
  const auto german = Run("--show-time 86405 --lang de");
  ASSERT_EQ(german.exitCode, 0) << german.errors;
  // 86405 is one day of 86400 seconds plus 5; hours and minutes are zero and left out.
  EXPECT_EQ(Lines(german.output)[2], "ToLongReadableTime\t1 Tag 5 Sekunden\t");
  EXPECT_TRUE(fs::is_empty(dataFolder));
}

TEST_F(FormatCommandsBinaryTest, ABadValueIsRefusedWithExitCode2) {
  // One value that is no number, one far too large for a time and one good amount with an unknown
  // language.
  for (const char* arguments : {"--show-amount lots", "--show-time 1e12", "--show-amount 5 --lang zz"}) {
    const auto result = Run(arguments);
    EXPECT_EQ(result.exitCode, 2) << arguments;
    // Standard output stays empty on a refusal, so a script reading it never gets half a listing.
    EXPECT_TRUE(result.output.empty()) << arguments;
    EXPECT_NE(result.errors.find("shopfront: "), std::string::npos) << arguments << ": " << result.errors;
  }
}

struct Outcome {
  int exitCode;
  std::string output;
  std::string errors;
};

// Runs the command inside the test process, with string streams in place of the standard ones.
Outcome ShowAmount(const std::string& value, const std::string& language) {
  std::ostringstream out, err;
  const int code = app::RunShowAmount(value, language, SHOPFRONT_ASSETS_DIR, out, err);
  return {code, out.str(), err.str()};
}

Outcome ShowTime(const std::string& value, const std::string& language) {
  std::ostringstream out, err;
  const int code = app::RunShowTime(value, language, SHOPFRONT_ASSETS_DIR, out, err);
  return {code, out.str(), err.str()};
}

TEST(FormatCommands, ValuesAreCheckedBeforeAnythingIsShown) {
  // The whole text must be a number: "12abc" and "1,5" begin with one, and " 5" has a leading
  // blank that common parsing functions would skip.
  for (const char* bad : {"", "abc", "12abc", "nan", "1,5", " 5"}) {
    const auto outcome = ShowAmount(bad, "en");
    EXPECT_EQ(outcome.exitCode, 2) << "\"" << bad << "\"";
    EXPECT_TRUE(outcome.output.empty()) << bad;
    EXPECT_NE(outcome.errors.find("--show-amount"), std::string::npos) << outcome.errors;
  }
  // 3e9 and -3e9 are proper numbers, but lie outside the range of a signed 32-bit integer, about
  // 2.147e9 either way.
  for (const char* bad : {"abc", "3e9", "-3e9"}) {
    EXPECT_EQ(ShowTime(bad, "en").exitCode, 2) << bad;
  }
  const auto unknownLanguage = ShowAmount("5", "klingon");
  EXPECT_EQ(unknownLanguage.exitCode, 2);
  EXPECT_NE(unknownLanguage.errors.find("klingon"), std::string::npos);
}

TEST(FormatCommands, InfinityAndFractionsAreShownAsTheGameShowsThem) {
  // Infinity is accepted although "nan" is refused, and has a text of its own in place of a
  // number.
  const auto infinite = ShowAmount("inf", "en");
  ASSERT_EQ(infinite.exitCode, 0);
  EXPECT_EQ(Lines(infinite.output)[0], "ToShortUnit\tA lot!\t");
  // A fraction of a second takes the float forms: the whole seconds below.
  const auto fraction = ShowTime("59.9", "en");
  ASSERT_EQ(fraction.exitCode, 0);
  // 59.9 is cut down to 59; rounding would have shown a full minute.
  EXPECT_EQ(Lines(fraction.output)[0], "ToCronometer\t0:59\t");
  EXPECT_EQ(Lines(fraction.output)[1], "ToShortReadableTime\t59s\t");
}

}  // namespace

namespace {

// English shows every amount and duration of the listing as it always
// has; a change to an English text or to the formatting code shows up as
// a difference here. After a deliberate change, regenerate the file with
//   scripts/format-listing build/src/app/shopfront en assets > tests/app/data/format-listing-en.txt
TEST(FormatListingTest, EnglishMatchesTheRecordedListing) {
  // The scripts folder is looked for beside the assets. This relies on the assets path having no
  // slash at its end, as parent_path would then remove just that slash.
  const fs::path root = fs::path(SHOPFRONT_ASSETS_DIR).parent_path();
  const auto listing = RunProcess("env -u DISPLAY bash " + (root / "scripts/format-listing").string() + " " +
                                  SHOPFRONT_BINARY + " en " + SHOPFRONT_ASSETS_DIR);
  ASSERT_EQ(listing.exitCode, 0) << listing.errors;
  std::ifstream file(fs::path(SHOPFRONT_TEST_DATA_DIR) / "format-listing-en.txt");
  ASSERT_TRUE(file) << "no recorded listing in " << SHOPFRONT_TEST_DATA_DIR;
  // The extra parentheses around the first iterator keep the line from being read as a function
  // declaration.
  const std::string recorded((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  const auto expected = Lines(recorded);
  const auto shown = Lines(listing.output);
  // Unequal lengths end the test here, so the loop below cannot index past the shorter listing.
  ASSERT_EQ(shown.size(), expected.size());
  for (size_t i = 0; i < expected.size(); ++i) EXPECT_EQ(shown[i], expected[i]) << "line " << i + 1;
}

}  // namespace
