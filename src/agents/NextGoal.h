#pragma once

#include <string>
#include <vector>

#include "agents/MarketBottleneck.h"

namespace economy {
class MarketView;
}

namespace agents {

class ParkingVisualModel;

// The next useful purchase, for a player past the first hints: the next
// shop when the money will reach it soon, since each new shop is the
// market's biggest step; otherwise the cheapest purchase that widens the
// stage holding the market back, when it costs no more than the next shop;
// otherwise the next shop to save for; and with every shop built and
// nothing to mend, the cheapest shop level. The same market gives the
// same goal.
class NextGoal {
 public:
  enum class Type {
    None,
    BuildShop,
    ShopLevel,
    Hire,
    ShopResearch,
    LaneOpen,
    LaneLevel,
    ParkingLevel,
    ParkingResearch
  };
  struct Purchase {
    Type type = Type::None;
    std::string zone;  // the shop, the lane ("CHECKOUT2") or empty
    double price = 0;
    bool operator==(const Purchase& other) const {
      return type == other.type && zone == other.zone && price == other.price;
    }
  };

  // The next shop counts as soon when the money plus this many minutes of
  // income reach its price.
  static constexpr double kSoonMinutes = 2;

  // Every purchase the menus offer now, affordable or not: the built shops
  // in market order, the next shop, the lanes, the lot. `lot` may be null.
  static std::vector<Purchase> Offers(const economy::MarketView& market, const ParkingVisualModel* lot);
  static Purchase Choose(const std::vector<Purchase>& offers, double money, double incomePerMinute,
                         const MarketBottleneck::Reading& bottleneck);
  // Whether buying the offer widens the stage of the reading.
  static bool Mends(const Purchase& offer, const MarketBottleneck::Reading& bottleneck);
};

}  // namespace agents
