#pragma once

#include "app/PlayerPolicy.h"

namespace app {

// A player new to the game: builds the next shop as soon as it is
// affordable, and otherwise buys the cheapest of a level of the newest
// shop, the next checkout lane, a larger parking lot and the lot's
// research (both sit in the parking menu), waiting for it when it is not
// affordable yet.
class NewPlayerPolicy : public PlayerPolicy {
 public:
  const PurchaseOffers::Offer* Choose(const std::vector<PurchaseOffers::Offer>& offers,
                                      const economy::MarketView& market) override;
};

}  // namespace app
