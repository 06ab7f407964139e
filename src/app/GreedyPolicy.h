#pragma once

#include "app/PlayerPolicy.h"

namespace app {

// A player who buys what pays for itself soonest: for each offer, the
// time to save up for it plus its price over the income it adds by the
// game's formulas (IncomeEstimate). Waits for the best one when it is not
// affordable yet; with nothing that adds income, buys the cheapest offer.
class GreedyPolicy : public PlayerPolicy {
 public:
  const PurchaseOffers::Offer* Choose(const std::vector<PurchaseOffers::Offer>& offers,
                                      const economy::MarketView& market) override;

  // Seconds until the offer has paid for itself; infinite when it adds no
  // income.
  static double PaybackSeconds(const PurchaseOffers::Offer& offer, const economy::MarketView& market,
                               double incomePerMinute, double gainPerMinute);
};

}  // namespace app
