// The balance goals of the shipped game data, checked on the simulator's
// deterministic summaries of two hours of play on the default seed. A data
// change that breaks a goal fails here with the goal named; docs/balance.md
// says how to look into it.
#include <gtest/gtest.h>

#include <iostream>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>
#include <string>

#include "RunProcess.h"

namespace {

using json = nlohmann::ordered_json;
using testing_support::LastLine;
using testing_support::RunProcess;

constexpr double kMinute = 60;

// Goals the shipped data does not meet yet (docs/balance.md, "Open goals").
// A miss is printed and passes; a goal on this list that holds fails, so
// that it is taken off and guarded from then on. Empty while every goal
// holds; a data author may park a goal here while tuning.
const std::set<std::string> kOpenGoals = {};

void Goal(const std::string& goal, bool holds, const std::string& detail) {
  if (kOpenGoals.count(goal)) {
    EXPECT_FALSE(holds) << "goal now holds, take it off the open goals: " << goal;
    if (!holds) std::cout << "open goal, not met yet: " << goal << " (" << detail << ")\n";
    return;
  }
  EXPECT_TRUE(holds) << "goal failed: " << goal << " (" << detail << ")";
}

json Simulate(const std::string& policy) {
  const auto result = RunProcess(std::string(SHOPFRONT_BINARY) + " --simulate " + policy +
                                 " --hours 2 --seed 1 --csv /dev/null --assets " + SHOPFRONT_ASSETS_DIR);
  EXPECT_EQ(result.exitCode, 0) << result.errors;
  return json::parse(LastLine(result.output), nullptr, false);
}

// Seconds at which the n-th shop (1-based; the first is there from the
// start) was built, or -1.
double NthShopBuiltAt(const json& summary, size_t n) {
  const json& built = summary["shops_built"];
  if (built.size() < n) return -1;
  auto shop = built.begin();
  std::advance(shop, static_cast<long>(n - 1));
  return shop.value().get<double>();
}

void EveryShopRaisesIncome(const json& summary, const std::string& policy) {
  bool holds = true;
  std::ostringstream detail;
  for (const json& shop : summary["shop_income"]) {
    if (shop["raised"].is_null() || shop["raised"].get<bool>()) continue;  // null: built in the last minute
    holds = false;
    detail << shop["zone"].get<std::string>() << " built at " << shop["built_at"] << " s: " << shop["income_before"]
           << " a minute before, " << shop["income_after"] << " after; ";
  }
  Goal("every newly built shop raises income per minute within 60 s (" + policy + ")", holds, detail.str());
}

TEST(BalanceTest, NewPlayerGoals) {
  const json summary = Simulate("new-player");
  ASSERT_TRUE(summary.is_object());
  const double second = NthShopBuiltAt(summary, 2);
  Goal("new-player builds the second shop within 3 minutes", second >= 0 && second <= 3 * kMinute,
       "built at " + std::to_string(second) + " s");
  const double third = NthShopBuiltAt(summary, 3);
  Goal("new-player builds the third shop within 12 minutes", third >= 0 && third <= 12 * kMinute,
       "built at " + std::to_string(third) + " s");
  EveryShopRaisesIncome(summary, "new-player");
  const json& wait = summary["longest_wait"];
  Goal("new-player never waits longer than 5 minutes between purchases", wait["seconds"].get<double>() <= 5 * kMinute,
       "waited " + wait["seconds"].dump() + " s from " + wait["from"].dump() + " s");
}

TEST(BalanceTest, GreedyGoals) {
  const json summary = Simulate("greedy");
  ASSERT_TRUE(summary.is_object());
  const json& gap = summary["longest_shop_gap"];
  Goal("greedy builds a new shop at least every 20 minutes until the last shop",
       gap["seconds"].get<double>() <= 20 * kMinute,
       "none for " + gap["seconds"].dump() + " s from " + gap["from"].dump() + " s");
  EveryShopRaisesIncome(summary, "greedy");
  const double atFive = summary["customers_per_minute"]["minute_5"].get<double>();
  const double atEnd = summary["customers_per_minute"]["end"].get<double>();
  Goal("greedy's customers per minute at least double from minute 5 to hour 2", atEnd >= 2 * atFive,
       std::to_string(atFive) + " at minute 5, " + std::to_string(atEnd) + " at hour 2");
  for (const char* type : {"hire", "shop_research", "lane_level", "parking_level", "parking_research"}) {
    const json& figures = summary["purchase_types"][type];
    Goal(std::string("each purchase type raises live income at some stage of the first two hours (") + type + ")",
         figures["raised_income"].get<int>() >= 1,
         "greedy bought " + figures["count"].dump() + ", none followed by a minute of higher income");
  }
}

// Once every shop is built the payout pays each shop its full service
// rate, while every paying customer was served at every shop: over time
// the payout then matches or passes the live income, and one minute of
// live income swings by a customer either way. It is held close to it.
constexpr double kMostRatioWithEveryShop = 1.2;

TEST(BalanceTest, ReturningGoals) {
  const json summary = Simulate("returning");
  ASSERT_TRUE(summary.is_object());
  ASSERT_FALSE(summary["returns"].empty()) << "the returning player never came back";
  // [0]: returns while shops are left to build, [1]: with every shop built.
  struct RatioGoal {
    const char* goal;
    double most;
    bool holds = true;
    std::ostringstream detail;
  } goals[2] = {{"the offline payout per minute away is 0.5 to 1.0 times the live income per minute at every return "
                 "while shops are left to build",
                 1.0},
                {"with every shop built the offline payout per minute away stays within 1.2 times the live income",
                 kMostRatioWithEveryShop}};
  for (const json& back : summary["returns"]) {
    const double ratio = back["ratio"].is_null() ? 0 : back["ratio"].get<double>();
    RatioGoal& goal = goals[back["all_shops_built"].get<bool>() ? 1 : 0];
    if (ratio >= 0.5 && ratio <= goal.most) continue;
    goal.holds = false;
    goal.detail << "return at " << back["at"] << " s: " << back["payout_per_minute"] << " a minute away against "
                << back["live_income_per_minute"] << " live, ratio " << back["ratio"] << "; ";
  }
  for (const RatioGoal& goal : goals) Goal(goal.goal, goal.holds, goal.detail.str());
}

}  // namespace
