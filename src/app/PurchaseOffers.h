#pragma once

#include <string>
#include <vector>

#include "app/PurchaseScript.h"

namespace economy {
class MarketView;
}

namespace app {

// What the menus offer the player right now, each with its price: the
// choices a simulated player picks from. Each is made with
// PurchaseScript::Try, the call the purchase files use.
class PurchaseOffers {
 public:
  // What a purchase is for, to tell the kinds apart in the balance summary.
  enum class Type { ShopLevel, Build, Hire, ShopResearch, LaneOpen, LaneLevel, ParkingLevel, ParkingResearch };

  struct Offer {
    PurchaseScript::Purchase purchase;
    Type type = Type::Build;
    double price = 0;
  };

  // Every purchase offered now, affordable or not, in the menus' order
  // (the list the game's next-goal card picks from, agents::NextGoal):
  // the built shops in market order, the next shop, the lanes, the lot.
  static std::vector<Offer> List(const economy::MarketView& market);

  static const char* TypeName(Type type);
  // "levelup FRUIT", "build" ...: the purchase file line of the offer.
  static std::string Text(const PurchaseScript::Purchase& purchase);
};

}  // namespace app
