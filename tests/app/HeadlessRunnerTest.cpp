/*
 * Starts the game binary as a child process and judges it by what a caller can see: the exit code,
 * the error text and the JSON summary on the last line of its output. The fixture gives each test
 * its own folder, Run builds a command line around the data folder in it, and RunProcess carries
 * it out. Refused options and data folders are expected to exit with 2, a catalogue that cannot be
 * used with 3. The last test also creates an engine in the test process, to format an amount and
 * compare it with the label in the summary.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "RunProcess.h"
#include "engine/Engine.h"
#include "engine/ManualClock.h"
#include "format/ExtensionsUtil.h"
#include "format/TextFormat.h"

namespace {

namespace fs = std::filesystem;
using testing_support::LastLine;
using testing_support::RunProcess;

class HeadlessRunnerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id keeps test programs running at the same time apart, the test name keeps the
    // tests of one program apart.
    folder = fs::temp_directory_path() / ("shopfront_runner_" + std::to_string(::getpid()) + "_" +
                                          ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(folder);
    // Creating "data" creates `folder` as well, which tests rely on when they write straight into
    // it.
    fs::create_directories(folder / "data");
  }
  void TearDown() override { fs::remove_all(folder); }

  // Tests that need another data folder, or none, start from SHOPFRONT_BINARY themselves, since
  // this puts --data-dir into the command.
  std::string Run(const std::string& arguments) const {
    return std::string(SHOPFRONT_BINARY) + " --data-dir " + (folder / "data").string() + " " + arguments;
  }

  // A copy of the shipped assets whose game data is replaced by `text`.
  std::string AssetsWithGameData(const std::string& text) const {
    const fs::path assets = folder / "assets";
    // Without an overwrite option fs::copy throws on files that already exist, so a test can call
    // this once.
    fs::copy(SHOPFRONT_ASSETS_DIR, assets, fs::copy_options::recursive);
    // The unnamed stream is closed at the end of this statement, so the text is on disk before a
    // child process reads it.
    std::ofstream(assets / "GameData.json") << text;
    return assets.string();
  }

  fs::path folder;
};

TEST_F(HeadlessRunnerTest, RunsAMinuteAndPrintsItsSummaryLast) {
  const auto result = RunProcess(Run("--headless --seconds 60 --seed 7"));
  // Has to stop the test here: parsing the empty output of a failed run would throw and hide the
  // error text.
  ASSERT_EQ(result.exitCode, 0) << result.errors;
  const auto summary = nlohmann::json::parse(LastLine(result.output));
  EXPECT_DOUBLE_EQ(summary["seconds"].get<double>(), 60.0);
  // No --dt is given, so this pins the default step: 3600 frames / 60 s = 60 frames a second.
  EXPECT_EQ(summary["frames"].get<int>(), 3600);
  EXPECT_TRUE(summary["money"].is_number());
  EXPECT_TRUE(summary["gems"].is_number_integer());
}

TEST_F(HeadlessRunnerTest, TheTimeStepSetsTheFrameCount) {
  const auto result = RunProcess(Run("--headless --seconds 10 --dt 0.1"));
  ASSERT_EQ(result.exitCode, 0) << result.errors;
  // 10 / 0.1 = 100, though 0.1 has no exact binary form: adding it up 100 times in doubles stays
  // just below 10, and a loop comparing that sum would run a 101st frame.
  EXPECT_EQ(nlohmann::json::parse(LastLine(result.output))["frames"].get<int>(), 100);
}

TEST_F(HeadlessRunnerTest, HelpListsEveryOption) {
  const auto result = RunProcess(std::string(SHOPFRONT_BINARY) + " --help");
  ASSERT_EQ(result.exitCode, 0);
  for (const char* option : {"--headless", "--seconds", "--dt", "--seed", "--data-dir", "--assets", "--help"}) {
    EXPECT_NE(result.output.find(option), std::string::npos) << option;
  }
}

TEST_F(HeadlessRunnerTest, ABadOptionIsNamed) {
  const auto unknown = RunProcess(Run("--headless --bogus 1"));
  EXPECT_EQ(unknown.exitCode, 2);
  EXPECT_NE(unknown.errors.find("--bogus"), std::string::npos) << unknown.errors;
  const auto badValue = RunProcess(Run("--headless --seconds soon"));
  EXPECT_EQ(badValue.exitCode, 2);
  EXPECT_NE(badValue.errors.find("--seconds"), std::string::npos) << badValue.errors;
}

TEST_F(HeadlessRunnerTest, ARunThatCouldNotFinishIsRefused) {
  // Covers values that are not finite, finite ones too large or too small to count frames with,
  // and a pair that is only too much together: 1e9 s / 0.001 s = 1e12 frames.
  for (const char* endless : {"--seconds inf", "--seconds nan", "--seconds 1e19", "--seconds 1e300", "--dt 1e-300",
                              "--dt -inf", "--seconds 1e9 --dt 0.001"}) {
    const auto result = RunProcess(Run(std::string("--headless ") + endless));
    EXPECT_EQ(result.exitCode, 2) << endless;
    // Index 2 is the first letter after the two dashes, 'd' for --dt and 's' for --seconds. The
    // pair starts with --seconds, so that is the option its error has to name.
    EXPECT_NE(result.errors.find(endless[2] == 'd' ? "--dt" : "--seconds"), std::string::npos) << result.errors;
    EXPECT_EQ(result.output, "") << endless;
  }
}

TEST_F(HeadlessRunnerTest, AnUnusableDataFolderIsRefusedBeforeTheGameStarts) {
  std::ofstream(folder / "plain-file") << "not a folder";
  // The first path exists but is a file; the second cannot be created, because its parent is that
  // file.
  for (const fs::path& unusable : {folder / "plain-file", folder / "plain-file" / "below"}) {
    const auto result =
        RunProcess(std::string(SHOPFRONT_BINARY) + " --headless --seconds 1 --data-dir " + unusable.string());
    EXPECT_EQ(result.exitCode, 2) << unusable;
    EXPECT_NE(result.errors.find(unusable.string()), std::string::npos) << result.errors;
    EXPECT_EQ(result.errors.find("free some space"), std::string::npos) << result.errors;
    EXPECT_EQ(result.output, "") << unusable;
  }
}

TEST_F(HeadlessRunnerTest, TheLanguageOptionChangesTheTextsAndTheNumbers) {
  // Region and separator forms name the same language for texts and numbers.
  for (const char* code : {"de", "de-AT", "de_DE", "DE"}) {
    const auto result = RunProcess(Run(std::string("--headless --seconds 1 --lang ") + code));
    ASSERT_EQ(result.exitCode, 0) << result.errors;
    const auto summary = nlohmann::json::parse(LastLine(result.output));
    EXPECT_EQ(summary["language"], "de") << code;
    // rfind with position 0 is a prefix test: the culture may carry a region, while the language
    // must be the bare "de".
    EXPECT_EQ(summary["culture"].get<std::string>().rfind("de", 0), 0u) << summary["culture"];
  }
}

TEST_F(HeadlessRunnerTest, ABrokenCatalogueStopsWithOneClearLine) {
  // Valid JSON whose zone lacks its build cost, so the content is refused and not the syntax.
  const std::string assets = AssetsWithGameData("{\"FRUIT\": {\"GeneratorModelType\": {\"_id\": \"FRUIT\"}}}");
  const auto result = RunProcess(Run("--headless --seconds 1 --assets " + assets));
  EXPECT_EQ(result.exitCode, 3);
  EXPECT_EQ(result.output, "");
  // Trailing line ends are stripped from a copy; a line end still left would mean a second line.
  std::string errors = result.errors;
  while (!errors.empty() && errors.back() == '\n') errors.pop_back();
  EXPECT_EQ(errors.find('\n'), std::string::npos) << errors;
  EXPECT_NE(errors.find("GameData.json"), std::string::npos) << errors;
  EXPECT_NE(errors.find("zone \"FRUIT\""), std::string::npos) << errors;
  EXPECT_NE(errors.find("_build_cost"), std::string::npos) << errors;
}

TEST_F(HeadlessRunnerTest, AMissingCatalogueNamesTheAssetsFolder) {
  fs::create_directories(folder / "empty");
  const auto result = RunProcess(Run("--headless --seconds 1 --assets " + (folder / "empty").string()));
  EXPECT_EQ(result.exitCode, 3);
  EXPECT_NE(result.errors.find((folder / "empty").string()), std::string::npos) << result.errors;
}

// The top bar's income is the money the checkouts took: over the last
// minute of a run, or scaled to a minute before one has passed. A run of
// the same seed stopped earlier tells what was paid by then.
TEST_F(HeadlessRunnerTest, TheTopBarShowsTheMoneyPaidAtTheCheckoutsOverTheLastMinute) {
  const auto play = [this](double seconds) {
    // A folder for each length, so that no run picks up the save of another.
    const fs::path data = folder / ("data_" + std::to_string(static_cast<int>(seconds)));
    fs::create_directories(data);
    const auto result = RunProcess(std::string(SHOPFRONT_BINARY) + " --headless --seed 5 --lang en --data-dir " +
                                   data.string() + " --seconds " + std::to_string(seconds));
    // ASSERT_EQ cannot be used here, as it returns without a value and this lambda returns the
    // summary.
    EXPECT_EQ(result.exitCode, 0) << result.errors;
    return nlohmann::json::parse(LastLine(result.output));
  };
  const auto shown = [](const nlohmann::json& summary) {
    for (const auto& object : summary["ui"]["objects"]) {
      if (object["name"] == "ProfitPerMinute") return object["text"].get<std::string>();
    }
    return std::string("no ProfitPerMinute label");
  };
  engine::ManualClock clock;
  // Holds a pointer to `clock`, which is declared first and so outlives it. The language has to
  // match the --lang of `play`, or the label texts would differ.
  engine::Engine texts(engine::EngineConfig{.assetsFolder = SHOPFRONT_ASSETS_DIR, .clock = &clock, .language = "en"});
  const auto perMinute = [&texts](double amount) {
    return format::TextFormat::Format(
        texts.localization().GetText("CM_PER_MIN", "COMMON"), texts.culture(),
        format::ExtensionsUtil::ToShortUnitWithUnits(amount, texts.localization(), texts.culture()));
  };

  const nlohmann::json early = play(45);
  const nlohmann::json before = play(91);
  const nlohmann::json last = play(150);
  const double payment = last["sale_value_per_customer"].get<double>();
  ASSERT_GT(payment, 0);
  // With nothing paid, the comparison below would pass as 0 against 0.
  ASSERT_GE(early["customers_served"].get<int>(), 1) << "the first 45 s should see a customer pay";

  // 45 s: everything paid so far, times 60 / 45 (the run's clock adds up
  // its steps in single precision).
  const double scaled = early["paid_total"].get<double>() * 60 / 45;
  // The tolerance is relative: 900 paid gives 1200 a minute, give or take 0.012.
  EXPECT_NEAR(early["income_per_minute"].get<double>(), scaled, scaled * 1e-5);
  // 150 s: what was paid from 91 s on, to the second (within one payment).
  const double lastMinute = last["paid_total"].get<double>() - before["paid_total"].get<double>();
  // The next check allows an error of one payment, so with a single sale in between an income of 0
  // could pass.
  EXPECT_GE(last["customers_served"].get<int>() - before["customers_served"].get<int>(), 2);
  EXPECT_NEAR(last["income_per_minute"].get<double>(), lastMinute, payment);
  EXPECT_LT(last["income_per_minute"].get<double>(), last["paid_total"].get<double>()) << "older payments left";
  for (const nlohmann::json* summary : {&early, &last}) {
    EXPECT_EQ(shown(*summary), perMinute((*summary)["income_per_minute"].get<double>()));
  }
}

}  // namespace
