/*
 * Collects rows while a simulation runs and works out its figures only when asked. Rates come from
 * running totals: IncomePerMinute and CustomersPerMinute subtract two lookups made by At, and
 * WriteCsv and Summary build on those rates. Rows must be added in order of time, since At
 * searches the samples by bisection and WriteCsv merges samples and events in a single pass.
 */
#include "app/SimulationRecord.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <ostream>

namespace app {
namespace {

// Whole cents are enough for a timeline, and keep the file short.
double Rounded(double value) { return std::round(value * 100) / 100; }

}  // namespace

void SimulationRecord::Sample(double seconds, double money, const Totals& totals) {
  _samples.push_back({seconds, money, totals});
}

// An empty `builtShop` means the purchase built no shop, and the timeline shows the offer's own
// text. Otherwise the shop's zone also enters _shopsBuilt, which feeds the shop figures of the
// summary.
void SimulationRecord::Purchase(double seconds, const PurchaseOffers::Offer& offer, const std::string& builtShop) {
  _purchases.push_back({seconds, offer.type, offer.purchase.text});
  if (builtShop.empty()) {
    _events.emplace_back(seconds, offer.purchase.text);
    return;
  }
  _shopsBuilt.emplace_back(builtShop, seconds);
  _events.emplace_back(seconds, "build " + builtShop);
}

void SimulationRecord::Event(double seconds, const std::string& text) { _events.emplace_back(seconds, text); }

// Time 0 marks a shop that was there from the start; ShopIncome leaves it out, having no minute
// before it to compare.
void SimulationRecord::ShopPresent(const std::string& zone) { _shopsBuilt.emplace_back(zone, 0.0); }

void SimulationRecord::Return(double seconds, double payout, double minutesAway, double liveIncomePerMinute) {
  // Copies _lastShopBuilt as it is now, so LastShopBuilt must be called before the first return
  // that should count as having every shop.
  _returns.push_back({seconds, payout, minutesAway, liveIncomePerMinute, _lastShopBuilt});
}

SimulationRecord::Totals SimulationRecord::At(double seconds) const {
  // Samples are one second apart; a little slack for rounding of the frame sum.
  const auto after = std::upper_bound(_samples.begin(), _samples.end(), seconds + 1e-6,
                                      [](double t, const SampleRow& row) { return t < row.seconds; });
  // The search finds the first sample later than the time, so the one before it holds the answer.
  // Before the first sample the totals are zero.
  return after == _samples.begin() ? Totals{} : std::prev(after)->totals;
}

// The divisor is the full window even early in the run: with 50 paid by second 30, the lookup at
// -30 gives zero and the result is 50 per minute, not 100.
double SimulationRecord::IncomePerMinute(double end) const {
  return (At(end).paid - At(end - kWindowSeconds).paid) * 60 / kWindowSeconds;
}

double SimulationRecord::CustomersPerMinute(double end) const {
  return static_cast<double>(At(end).served - At(end - kWindowSeconds).served) * 60 / kWindowSeconds;
}

void SimulationRecord::WriteCsv(std::ostream& out) const {
  out << "seconds,money,income_per_minute,customers_per_minute,customers_unpaid,event\n";
  auto row = [&](double seconds, double money, const std::string& event) {
    out << Rounded(seconds) << ',' << Rounded(money) << ',' << Rounded(IncomePerMinute(seconds)) << ','
        << Rounded(CustomersPerMinute(seconds)) << ',' << At(seconds).unpaid << ',' << event << '\n';
  };
  size_t event = 0;
  double nextRow = kRowSeconds;
  for (const SampleRow& sample : _samples) {
    // Events up to this sample come out before its own row and borrow its money, as events carry
    // none. The slack matches the one in At.
    for (; event < _events.size() && _events[event].first <= sample.seconds + 1e-6; ++event) {
      row(_events[event].first, sample.money, _events[event].second);
    }
    if (sample.seconds + 1e-6 >= nextRow) {
      row(sample.seconds, sample.money, "");
      // Advances from the planned time, not the sample's, so rows stay on multiples of
      // kRowSeconds; a second sample at 10 s adds no second row.
      nextRow += kRowSeconds;
    }
  }
  const double money = _samples.empty() ? 0 : _samples.back().money;
  // Events after the last sample are still written, with the last known money.
  for (; event < _events.size(); ++event) row(_events[event].first, money, _events[event].second);
}

nlohmann::ordered_json SimulationRecord::ShopIncome(double endSeconds) const {
  nlohmann::ordered_json shops = nlohmann::ordered_json::array();
  for (const auto& [zone, seconds] : _shopsBuilt) {
    if (seconds <= 0) continue;
    nlohmann::ordered_json shop = {
        {"zone", zone}, {"built_at", Rounded(seconds)}, {"income_before", Rounded(IncomePerMinute(seconds))}};
    // The minute after must lie wholly inside the run. A shop built at 100 s in a run of 150 s
    // gets null, meaning "not known", rather than false.
    if (seconds + kWindowSeconds <= endSeconds) {
      const double after = IncomePerMinute(seconds + kWindowSeconds);
      shop["income_after"] = Rounded(after);
      // Compares the unrounded rates, so a rise too small to show in the two printed figures still
      // counts.
      shop["raised"] = after > IncomePerMinute(seconds);
    } else {
      shop["income_after"] = nullptr;
      shop["raised"] = nullptr;
    }
    shops.push_back(std::move(shop));
  }
  return shops;
}

// A purchase raised income when the minute after it earned more than the
// minute before it.
nlohmann::ordered_json SimulationRecord::PurchaseTypes(double endSeconds) const {
  using Type = PurchaseOffers::Type;
  nlohmann::ordered_json types = nlohmann::ordered_json::object();
  for (Type type : {Type::Build, Type::ShopLevel, Type::Hire, Type::ShopResearch, Type::LaneOpen, Type::LaneLevel,
                    Type::ParkingLevel, Type::ParkingResearch}) {
    int count = 0, raised = 0;
    // -1 stands for "no raise yet", because 0 is a possible time.
    double firstRaise = -1;
    for (const PurchaseRow& purchase : _purchases) {
      if (purchase.type != type) continue;
      ++count;
      // Too close to the end to judge: the purchase is in the count but cannot add to the raises.
      if (purchase.seconds + kWindowSeconds > endSeconds) continue;
      if (IncomePerMinute(purchase.seconds + kWindowSeconds) > IncomePerMinute(purchase.seconds)) {
        // Tests the count before the increment, so only the first raise sets the time.
        if (raised++ == 0) firstRaise = purchase.seconds;
      }
    }
    nlohmann::ordered_json entry = {{"count", count}, {"raised_income", raised}};
    entry["first_raise_at"] =
        firstRaise < 0 ? nlohmann::ordered_json(nullptr) : nlohmann::ordered_json(Rounded(firstRaise));
    types[PurchaseOffers::TypeName(type)] = std::move(entry);
  }
  return types;
}

nlohmann::ordered_json SimulationRecord::Returns() const {
  nlohmann::ordered_json returns = nlohmann::ordered_json::array();
  for (const ReturnRow& back : _returns) {
    // Guards the division; a return after no time away reports 0 per minute.
    const double perMinute = back.minutesAway > 0 ? back.payout / back.minutesAway : 0;
    nlohmann::ordered_json entry = {{"at", Rounded(back.seconds)},
                                    {"minutes_away", back.minutesAway},
                                    {"payout", Rounded(back.payout)},
                                    {"payout_per_minute", Rounded(perMinute)},
                                    {"live_income_per_minute", Rounded(back.liveIncomePerMinute)},
                                    {"all_shops_built", back.allShopsBuilt}};
    // How offline earning compares with live play, to three decimals: 600 paid for 30 minutes is
    // 20 per minute, and against a live 80 the ratio is 0.25. Without live income there is nothing
    // to divide by, so it is null.
    entry["ratio"] = back.liveIncomePerMinute > 0
                         ? nlohmann::ordered_json(std::round(perMinute / back.liveIncomePerMinute * 1000) / 1000)
                         : nlohmann::ordered_json(nullptr);
    returns.push_back(std::move(entry));
  }
  return returns;
}

namespace {

// The longest stretch between successive times (from 0), and where it began.
double LongestGapBetween(const std::vector<double>& times, double& from) {
  // Needs ascending times: 5, 20, 30 gives 15, starting at 5. Of equal stretches the earliest is
  // kept, and an empty list gives 0 from 0.
  double longest = 0, previous = 0;
  from = 0;
  for (double seconds : times) {
    if (seconds - previous > longest) {
      longest = seconds - previous;
      from = previous;
    }
    previous = seconds;
  }
  return longest;
}

}  // namespace

// The longest stretch without a purchase, the start and the end of the run
// included.
double SimulationRecord::LongestWait(double endSeconds, double& from) const {
  std::vector<double> times;
  for (const PurchaseRow& purchase : _purchases) times.push_back(purchase.seconds);
  // The end closes the last wait, so a run without purchases counts as one wait over its whole
  // length.
  times.push_back(endSeconds);
  return LongestGapBetween(times, from);
}

// The longest stretch between two shops built, up to the end of the run
// while a shop is still left to build.
double SimulationRecord::LongestShopGap(double endSeconds, double& from) const {
  std::vector<double> times;
  for (const auto& [zone, seconds] : _shopsBuilt) times.push_back(seconds);
  if (!_lastShopBuilt) times.push_back(endSeconds);
  return LongestGapBetween(times, from);
}

nlohmann::ordered_json SimulationRecord::Summary(double endSeconds) const {
  nlohmann::ordered_json summary;
  summary["seconds"] = Rounded(endSeconds);
  nlohmann::ordered_json built = nlohmann::ordered_json::object();
  // Keyed by zone, so a zone recorded twice shows its later time.
  for (const auto& [zone, seconds] : _shopsBuilt) built[zone] = Rounded(seconds);
  summary["shops_built"] = std::move(built);
  summary["all_shops_built"] = _lastShopBuilt;
  summary["shop_income"] = ShopIncome(endSeconds);
  double waitFrom = 0, gapFrom = 0;
  const double wait = LongestWait(endSeconds, waitFrom);
  summary["longest_wait"] = {{"seconds", Rounded(wait)}, {"from", Rounded(waitFrom)}};
  const double gap = LongestShopGap(endSeconds, gapFrom);
  summary["longest_shop_gap"] = {{"seconds", Rounded(gap)}, {"from", Rounded(gapFrom)}};
  // If the last sample lies at or before 240 s, both lookups for minute 5 find it and the rate is
  // 0.
  summary["customers_per_minute"] = {{"minute_5", Rounded(CustomersPerMinute(300))},
                                     {"end", Rounded(CustomersPerMinute(endSeconds))}};
  summary["income_per_minute"] = {{"minute_5", Rounded(IncomePerMinute(300))},
                                  {"end", Rounded(IncomePerMinute(endSeconds))}};
  summary["purchase_types"] = PurchaseTypes(endSeconds);
  summary["returns"] = Returns();
  summary["purchases"] = _purchases.size();
  const Totals totals = At(endSeconds);
  // Money is taken from the very last sample, while the totals follow `endSeconds`; the two agree
  // when the run ends at its last sample.
  summary["money"] = Rounded(_samples.empty() ? 0 : _samples.back().money);
  summary["paid_total"] = Rounded(totals.paid);
  summary["customers_served"] = totals.served;
  summary["customers_unpaid"] = totals.unpaid;
  summary["agents_stuck"] = totals.stuck;
  return summary;
}

}  // namespace app
