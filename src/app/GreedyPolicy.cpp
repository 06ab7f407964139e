/*
 * Picks the purchase that earns its price back soonest, counting the time needed to save up for
 * it. The choice is made over all offers first and checked against the money last, so null can
 * mean "wait for the better one" even when a cheaper offer is affordable.
 */
#include "app/GreedyPolicy.h"

#include <algorithm>
#include <limits>

#include "app/IncomeEstimate.h"
#include "economy/MarketView.h"

namespace app {

// Price 300 with 100 in hand, income 60 and gain 30 a minute: 200 s of saving plus 600 s of
// earning back, 800 s.
double GreedyPolicy::PaybackSeconds(const PurchaseOffers::Offer& offer, const economy::MarketView& market,
                                    double incomePerMinute, double gainPerMinute) {
  constexpr double kNever = std::numeric_limits<double>::infinity();
  if (gainPerMinute <= 0) return kNever;
  const double missing = std::max(0.0, offer.price - market.money);
  if (missing > 0 && incomePerMinute <= 0) return kNever;
  const double saving = missing > 0 ? missing / incomePerMinute * 60 : 0;
  return saving + offer.price / gainPerMinute * 60;
}

const PurchaseOffers::Offer* GreedyPolicy::Choose(const std::vector<PurchaseOffers::Offer>& offers,
                                                  const economy::MarketView& market) {
  const IncomeEstimate now = IncomeEstimate::Of(market);
  const double income = now.IncomePerMinute();
  const PurchaseOffers::Offer* best = nullptr;
  double bestPayback = std::numeric_limits<double>::infinity();
  for (const auto& offer : offers) {
    const double gain = now.After(offer, market).IncomePerMinute() - income;
    const double payback = PaybackSeconds(offer, market, income, gain);
    if (payback < bestPayback) {
      bestPayback = payback;
      best = &offer;
    }
  }
  // No offer has a finite payback, so the cheapest is taken; ties go to the earlier one.
  if (!best) {
    for (const auto& offer : offers) {
      if (!best || offer.price < best->price) best = &offer;
    }
  }
  return best && best->price <= market.money ? best : nullptr;
}

}  // namespace app
