/*
 * Tests the simulator at two levels. The fixture tests feed a hand-made five-minute run straight
 * into a SimulationRecord and compare its rates, summary and CSV with figures worked out by hand.
 * The BalanceSimulatorTest cases run the shopfront binary as a child process and judge it by exit
 * code, output and errors. There the run's summary is the last line of the output, so LastLine
 * picks it out for comparing and parsing.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "RunProcess.h"
#include "app/SimulationRecord.h"

namespace {

namespace fs = std::filesystem;
using app::PurchaseOffers;
using app::SimulationRecord;
using testing_support::LastLine;
using testing_support::RunProcess;

std::string Simulate(const std::string& arguments) {
  return std::string(SHOPFRONT_BINARY) + " --assets " + SHOPFRONT_ASSETS_DIR + " --simulate " + arguments;
}

PurchaseOffers::Offer Offer(PurchaseOffers::Type type, const std::string& text) {
  PurchaseOffers::Offer offer;
  offer.type = type;
  offer.purchase.text = text;
  return offer;
}

// Five minutes: 100 money a second for the first two, 200 after; a customer
// every 10 s; a level-up at 60 s, the bakery at 120 s, a hire at 250 s.
class SimulationRecordTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // A shop that is there from the start gets a build time of 0 but no entry in shop_income,
    // which is why the summary test finds one entry there, for the bakery.
    record.ShopPresent("FRUIT");
    SimulationRecord::Totals totals;
    for (int second = 1; second <= 300; ++second) {
      // Totals run up from the start of the game and are never reset, so a rate is the difference
      // between two samples. Second 120 still pays 100; the first 200 comes at 121.
      totals.paid += second <= 120 ? 100 : 200;
      if (second % 10 == 0) ++totals.served;
      record.Sample(second, 1000, totals);
      // Each purchase follows the sample of its own second. Its 100 or 200 for that second is
      // already in the totals and counts as income before the purchase.
      if (second == 60) record.Purchase(60, Offer(PurchaseOffers::Type::ShopLevel, "levelup FRUIT"), "");
      if (second == 120) record.Purchase(120, Offer(PurchaseOffers::Type::Build, "build"), "BAKERY");
      if (second == 250) record.Purchase(250, Offer(PurchaseOffers::Type::Hire, "hire FRUIT"), "");
    }
  }
  SimulationRecord record;
};

TEST_F(SimulationRecordTest, RatesArePerMinuteOverTheMinuteBefore) {
  EXPECT_DOUBLE_EQ(record.IncomePerMinute(60), 6000);
  // The window covers seconds 91 to 150: 30 of them at 100 and 30 at 200, 9000 in all.
  EXPECT_DOUBLE_EQ(record.IncomePerMinute(150), 30 * 100 + 30 * 200);
  EXPECT_DOUBLE_EQ(record.IncomePerMinute(300), 12000);
  EXPECT_DOUBLE_EQ(record.CustomersPerMinute(300), 6);
  // Before the first sample nothing was paid.
  EXPECT_DOUBLE_EQ(record.IncomePerMinute(0), 0);
}

TEST_F(SimulationRecordTest, SummaryHasTheBuildsTheWaitsAndTheIncomeAroundEachPurchase) {
  const auto summary = record.Summary(300);
  EXPECT_EQ(summary["shops_built"]["FRUIT"], 0.0);
  EXPECT_EQ(summary["shops_built"]["BAKERY"], 120.0);
  ASSERT_EQ(summary["shop_income"].size(), 1u);
  EXPECT_EQ(summary["shop_income"][0]["income_before"], 6000.0);
  EXPECT_EQ(summary["shop_income"][0]["income_after"], 12000.0);
  EXPECT_EQ(summary["shop_income"][0]["raised"], true);
  // 120 → 250 is the longest stretch without a purchase.
  EXPECT_EQ(summary["longest_wait"]["seconds"], 130.0);
  EXPECT_EQ(summary["longest_wait"]["from"], 120.0);
  // No shop after the bakery until the end of the run.
  EXPECT_EQ(summary["longest_shop_gap"]["seconds"], 180.0);
  // The level-up at 60 s has 6000 a minute before it and still 6000 in the minute up to 120 s, so
  // it is counted as not raising income.
  EXPECT_EQ(summary["purchase_types"]["shop_level"]["raised_income"], 0);
  EXPECT_EQ(summary["purchase_types"]["build"]["raised_income"], 1);
  // The hire has no full minute after it inside the run: not judged.
  EXPECT_EQ(summary["purchase_types"]["hire"]["count"], 1);
  EXPECT_EQ(summary["purchase_types"]["hire"]["raised_income"], 0);
}

TEST_F(SimulationRecordTest, CsvHasARowEveryTenSecondsAndOneAPurchase) {
  std::ostringstream csv;
  record.WriteCsv(csv);
  std::istringstream lines(csv.str());
  std::string line;
  std::getline(lines, line);
  EXPECT_EQ(line, "seconds,money,income_per_minute,customers_per_minute,customers_unpaid,event");
  int rows = 0, purchases = 0;
  while (std::getline(lines, line)) {
    ++rows;
    // The event is the last column, so a plain sample row ends in a comma and a purchase row does
    // not.
    if (line.back() != ',') ++purchases;
  }
  EXPECT_EQ(purchases, 3);
  EXPECT_EQ(rows, 30 + 3);
  // The newlines on both sides pin the whole row. Its event joins the purchase text and the shop's
  // name.
  EXPECT_NE(csv.str().find("\n120,1000,6000,6,0,build BAKERY\n"), std::string::npos) << csv.str();
}

TEST_F(SimulationRecordTest, ReturnsCompareThePayoutPerMinuteAwayWithLiveIncome) {
  record.Return(300, 60000, 60, 1500);
  // Called between the two returns, as it marks only those recorded after it.
  record.LastShopBuilt();
  record.Return(900, 120000, 60, 1500);
  const auto returns = record.Summary(900)["returns"];
  ASSERT_EQ(returns.size(), 2u);
  EXPECT_EQ(returns[0]["payout_per_minute"], 1000.0);
  // 60000 over 60 minutes is 1000 a minute, and 1000 / 1500 is 0.6667. The tight tolerance means
  // the summary must round to three decimals.
  EXPECT_NEAR(returns[0]["ratio"].get<double>(), 0.667, 1e-9);
  EXPECT_FALSE(returns[0]["all_shops_built"].get<bool>());
  EXPECT_NEAR(returns[1]["ratio"].get<double>(), 1.333, 1e-9);
  EXPECT_TRUE(returns[1]["all_shops_built"].get<bool>());
}

TEST(BalanceSimulatorTest, BadArgumentsAreNamedAndFail) {
  struct Case {
    const char* arguments;
    const char* named;
  };
  const Case cases[] = {
      {"shopkeeper --hours 1", "unknown policy \"shopkeeper\" for --simulate: use new-player, greedy or returning"},
      {"greedy --hours -2", "option --hours has a bad value \"-2\": it takes hours of play above 0"},
      {"greedy --hours 0", "--hours"},
      {"greedy --hours soon", "--hours"},
      {"returning --away -1", "option --away has a bad value \"-1\": it takes hours above 0"},
      {"greedy --seed", "--seed needs a value"},
  };
  for (const Case& c : cases) {
    const auto result = RunProcess(Simulate(c.arguments));
    EXPECT_NE(result.exitCode, 0) << c.arguments;
    EXPECT_NE(result.errors.find(c.named), std::string::npos) << c.arguments << ": " << result.errors;
    EXPECT_EQ(result.output, "") << c.arguments;
  }
}

TEST(BalanceSimulatorTest, TheSameSeedPlaysTheSameGameAndTheTimelineGoesToTheFile) {
  // The process id keeps test processes running at the same time out of each other's folder.
  const fs::path folder = fs::temp_directory_path() / ("shopfront_simulate_" + std::to_string(::getpid()));
  fs::create_directories(folder);
  const std::string csv = (folder / "timeline.csv").string();
  const auto first = RunProcess(Simulate("greedy --hours 0.1 --seed 3 --csv " + csv));
  const auto second = RunProcess(Simulate("greedy --hours 0.1 --seed 3"));
  ASSERT_EQ(first.exitCode, 0) << first.errors;
  ASSERT_EQ(second.exitCode, 0) << second.errors;
  EXPECT_EQ(LastLine(first.output), LastLine(second.output));
  // Without --csv the timeline comes first on the output.
  std::ifstream file(csv);
  std::stringstream timeline;
  timeline << file.rdbuf();
  // The first run's file plus the second run's summary must equal the second output byte for byte,
  // which also shows that both runs had the same timeline.
  EXPECT_EQ(timeline.str() + LastLine(second.output) + "\n", second.output);
  const auto summary = nlohmann::json::parse(LastLine(first.output));
  EXPECT_EQ(summary["policy"], "greedy");
  // 0.1 hours is 360 seconds.
  EXPECT_EQ(summary["seconds"], 360.0);
  EXPECT_GT(summary["purchases"].get<int>(), 0);
  fs::remove_all(folder);
}

TEST(BalanceSimulatorTest, BrokenGameDataStopsTheRun) {
  const fs::path assets = fs::temp_directory_path() / ("shopfront_simulate_assets_" + std::to_string(::getpid()));
  // A leftover folder would make the copy throw, since it does not overwrite existing files.
  fs::remove_all(assets);
  fs::copy(SHOPFRONT_ASSETS_DIR, assets, fs::copy_options::recursive);
  // The temporary stream closes at the end of this statement, so the broken text is on disk before
  // the binary starts.
  std::ofstream(assets / "GameData.json") << "{ not json";
  const auto result =
      RunProcess(std::string(SHOPFRONT_BINARY) + " --simulate new-player --hours 0.01 --assets " + assets.string());
  EXPECT_EQ(result.exitCode, 3);
  EXPECT_NE(result.errors.find("GameData"), std::string::npos) << result.errors;
  fs::remove_all(assets);
}

}  // namespace
