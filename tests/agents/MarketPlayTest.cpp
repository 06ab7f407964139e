/*
 * Runs the real game executable as a separate process and checks the JSON summary it prints last.
 * Run prepares a data folder, builds the command line, and returns the parsed line while keeping
 * its raw text in lastLine. The tests then compare the money with the payments booked, look for
 * stuck agents over long runs, and compare raw lines for repeatability. The game data is the fixed
 * set, so the expected amounts do not follow the shipped balance.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>

#include "FixedAssets.h"
#include "app/RunProcess.h"

namespace {

namespace fs = std::filesystem;
constexpr const char* kStartTime = "1700000000";  // the rich save's own time: no offline earnings

// Headless runs of the game executable, each in a fresh data folder.
class MarketPlayTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id and the test name keep tests that run side by side out of each other's
    // folders.
    folder = fs::temp_directory_path() / ("shopfront_play_" + std::to_string(::getpid()) + "_" +
                                          ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(folder);
  }
  void TearDown() override { fs::remove_all(folder); }

  // The summary line of a run, from a new game or from a copy of `save`.
  nlohmann::json Run(double seconds, const std::string& save = "", const std::string& buy = "",
                     const std::string& seed = "1") {
    // Each run gets its own numbered folder, so a second run in the same test never continues from
    // what the first one saved.
    const fs::path data = folder / ("run_" + std::to_string(runs++));
    fs::create_directories(data);
    // The game works on a copy, which leaves the save in the test data as it was for the next run.
    if (!save.empty()) fs::copy(fs::path(SHOPFRONT_TEST_DATA_DIR) / save, data, fs::copy_options::recursive);
    std::string command = std::string(SHOPFRONT_BINARY) + " --headless --seconds " + std::to_string(seconds) +
                          " --seed " + seed + " --start-time " + kStartTime + " --assets " +
                          agents_test::FixedAssets::Folder() + " --data-dir " + data.string();
    if (!buy.empty()) command += " --buy " + (fs::path(SHOPFRONT_TEST_DATA_DIR) / buy).string();
    const auto result = testing_support::RunProcess(command);
    // This cannot be an ASSERT, which needs a function returning void, so a failed run still goes
    // on to the parsing.
    EXPECT_EQ(result.exitCode, 0) << result.errors;
    lastLine = testing_support::LastLine(result.output);
    // With exceptions off, unreadable output gives a discarded value instead of a throw. It is not
    // an object, so callers check is_object first and print lastLine when that fails.
    return nlohmann::json::parse(lastLine, nullptr, false);
  }

  fs::path folder;
  int runs = 0;
  std::string lastLine;
};

// The money a new game starts with in the fixed data, taken off before comparing with the
// payments.
constexpr double kNewGameMoney = 200;

// Money gained equals the paid total even when a payment is booked twice,
// on both sides; what each customer pays is known independently.
void ExpectEachCustomerPaidOnce(const nlohmann::json& summary) {
  const double expected = summary["customers_served"].get<double>() * summary["sale_value_per_customer"].get<double>();
  // With no customers both sides would be zero and the next check would pass without proving
  // anything.
  EXPECT_GT(expected, 0);
  // The tolerance is relative, because the sum gathers rounding: for a total of 1,000,000 it
  // allows 0.001.
  EXPECT_NEAR(summary["paid_total"].get<double>(), expected, expected * 1e-9);
}

TEST_F(MarketPlayTest, ANewGameServesCustomersForHalfAnHourAndBooksEveryPayment) {
  const nlohmann::json summary = Run(30 * 60);
  ASSERT_TRUE(summary.is_object()) << lastLine;
  EXPECT_GT(summary["cars_created"].get<int>(), 100);
  EXPECT_GT(summary["customers_served"].get<int>(), 100);
  EXPECT_EQ(summary["customers_unpaid"].get<int>(), 0);
  EXPECT_EQ(summary["agents_stuck"].get<int>(), 0);
  EXPECT_GT(summary["paid_total"].get<double>(), 0);
  EXPECT_DOUBLE_EQ(summary["money"].get<double>() - kNewGameMoney, summary["paid_total"].get<double>());
  ExpectEachCustomerPaidOnce(summary);
}

TEST_F(MarketPlayTest, TheLargestMarketRunsThreeHoursWithNothingStuck) {
  // A run of zero seconds only applies the purchases, which gives the money left before any
  // customer pays.
  const nlohmann::json bought = Run(0, "rich_market", "rich_market.buy");
  ASSERT_TRUE(bought.is_object()) << lastLine;
  ASSERT_EQ(bought["evolution"].get<int>(), 10) << "every shop built";
  ASSERT_EQ(bought["zones"]["PARKING"]["level"].get<int>(), 6);
  ASSERT_EQ(bought["zones"]["CHECKOUT5"]["level"].get<int>(), 1);
  ASSERT_EQ(bought["zones"]["HOUSE"]["employeesBought"].get<int>(), 4);
  const double moneyAfterPurchases = bought["money"].get<double>();

  // It starts again from the same save and buys the same things, so the money read above is its
  // starting point too.
  const nlohmann::json summary = Run(3 * 60 * 60, "rich_market", "rich_market.buy");
  ASSERT_TRUE(summary.is_object()) << lastLine;
  EXPECT_GT(summary["customers_served"].get<int>(), 1000);
  EXPECT_EQ(summary["agents_stuck"].get<int>(), 0);
  EXPECT_DOUBLE_EQ(summary["money"].get<double>() - moneyAfterPurchases, summary["paid_total"].get<double>());
  ExpectEachCustomerPaidOnce(summary);
}

TEST_F(MarketPlayTest, TheSameSeedGivesTheSameSummaryBitForBit) {
  Run(20 * 60, "rich_market", "rich_market.buy", "7");
  const std::string first = lastLine;
  Run(20 * 60, "rich_market", "rich_market.buy", "7");
  // Comparing the text rather than parsed values also catches a change in the last digit or in the
  // order of fields.
  EXPECT_EQ(lastLine, first);
  Run(10 * 60, "", "", "7");
  const std::string newGame = lastLine;
  Run(10 * 60, "", "", "7");
  EXPECT_EQ(lastLine, newGame);
}

}  // namespace
