#pragma once

#include <iosfwd>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "app/PurchaseOffers.h"

namespace app {

// What a balance simulation saw: the market's running totals once a
// simulated second, the purchases and the returns; from them the CSV
// timeline and the summary. Times are seconds of play (time away from the
// game not counted).
class SimulationRecord {
 public:
  static constexpr double kWindowSeconds = 60;  // income and customers "per minute"
  static constexpr double kRowSeconds = 10;     // a timeline row this often

  struct Totals {
    double paid = 0;
    long long served = 0;
    long long unpaid = 0;
    long long stuck = 0;
  };

  // Once a simulated second, and at the end of a session.
  void Sample(double seconds, double money, const Totals& totals);
  void Purchase(double seconds, const PurchaseOffers::Offer& offer, const std::string& builtShop);
  void Event(double seconds, const std::string& text);
  // A shop built before the first second (the new game's first shop).
  void ShopPresent(const std::string& zone);
  // Every shop is built: no more waiting for the next one.
  void LastShopBuilt() { _lastShopBuilt = true; }
  // An offline payout collected on return, against the live income of the
  // minute before the game was closed.
  void Return(double seconds, double payout, double minutesAway, double liveIncomePerMinute);

  // Money paid at the checkouts, and customers served, per minute over the
  // window (end − kWindowSeconds, end].
  double IncomePerMinute(double end) const;
  double CustomersPerMinute(double end) const;

  void WriteCsv(std::ostream& out) const;
  nlohmann::ordered_json Summary(double endSeconds) const;

 private:
  struct SampleRow {
    double seconds;
    double money;
    Totals totals;
  };
  struct PurchaseRow {
    double seconds;
    PurchaseOffers::Type type;
    std::string text;
  };
  struct ReturnRow {
    double seconds, payout, minutesAway, liveIncomePerMinute;
    bool allShopsBuilt;  // the payout then counts every shop in full
  };

  // The totals at the last sample at or before `seconds`.
  Totals At(double seconds) const;
  nlohmann::ordered_json ShopIncome(double endSeconds) const;
  nlohmann::ordered_json PurchaseTypes(double endSeconds) const;
  nlohmann::ordered_json Returns() const;
  double LongestWait(double endSeconds, double& from) const;
  double LongestShopGap(double endSeconds, double& from) const;

  std::vector<SampleRow> _samples;
  std::vector<PurchaseRow> _purchases;
  std::vector<std::pair<double, std::string>> _events;      // every purchase and event, in order
  std::vector<std::pair<std::string, double>> _shopsBuilt;  // in build order
  std::vector<ReturnRow> _returns;
  bool _lastShopBuilt = false;
};

}  // namespace app
