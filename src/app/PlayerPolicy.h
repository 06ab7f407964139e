#pragma once

#include <memory>
#include <string>
#include <vector>

#include "app/PurchaseOffers.h"

namespace economy {
class MarketView;
}

namespace app {

// How a simulated player spends: every few simulated seconds it looks at
// what the menus offer and picks one purchase, or waits.
class PlayerPolicy {
 public:
  virtual ~PlayerPolicy() = default;

  // The offer to buy now (one of `offers`), or null to wait for the next
  // look. Asked again at once after each purchase.
  virtual const PurchaseOffers::Offer* Choose(const std::vector<PurchaseOffers::Offer>& offers,
                                              const economy::MarketView& market) = 0;
  // Seconds the player plays before closing the game; 0: plays on.
  virtual double SessionSeconds() const { return 0; }

  // The policy of a name in Names(), or null.
  static std::unique_ptr<PlayerPolicy> Make(const std::string& name);
  static const std::vector<std::string>& Names();
  // "new-player, greedy or returning".
  static std::string NamesText();
};

}  // namespace app
