#pragma once

#include <string>
#include <vector>

#include "agents/MarketBottleneck.h"

namespace economy {
class MarketView;
}

namespace agents {

class ParkingVisualModel;

// The next useful purchase, for a player past the first hints. Each new
// shop is the market's biggest step, and the stage that holds the market
// back decides what else pays:
// 1. the cheapest purchase that widens that stage, when the money has it
//    and it costs no more than a tenth of the next shop (a small mend
//    first: it pays at once and hardly delays the shop);
// 2. the next shop, when the money will reach it soon;
// 3. the cheapest mend, when it costs no more than the next shop;
// 4. the next shop, to save for;
// 5. with every shop built and nothing to mend, the cheapest shop level.
// Ties go to the offer listed first: the same market gives the same goal.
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
  // A mend in hand comes before the shop when it costs at most this share
  // of the shop's price.
  static constexpr double kSmallShareOfShop = 0.1;

  // Every purchase the menus offer now, affordable or not: the built shops
  // in market order, the next shop, the lanes, the lot. `lot` may be null.
  static std::vector<Purchase> Offers(const economy::MarketView& market, const ParkingVisualModel* lot);
  static Purchase Choose(const std::vector<Purchase>& offers, double money, double incomePerMinute,
                         const MarketBottleneck::Reading& bottleneck);
  // Whether buying the offer widens the stage of the reading.
  static bool Mends(const Purchase& offer, const MarketBottleneck::Reading& bottleneck);
};

}  // namespace agents
