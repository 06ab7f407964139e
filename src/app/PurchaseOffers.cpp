/*
 * Converts what the menus offer into purchases that a script can express, each with its price,
 * type and script text. List takes the offers from NextGoal, FromMenus maps each to a script kind,
 * and Make fills in the offer. Several types share one kind, so the type is what still tells them
 * apart afterwards.
 */
#include "app/PurchaseOffers.h"

#include "agents/MarketAccess.h"
#include "agents/NextGoal.h"
#include "economy/MarketView.h"

namespace app {
namespace {

using Kind = PurchaseScript::Purchase::Kind;
using Offer = PurchaseOffers::Offer;
using Type = PurchaseOffers::Type;

// The kind and zone must be set before the text, which is derived from them.
Offer Make(Kind kind, const std::string& zone, Type type, double price) {
  Offer offer;
  offer.purchase.kind = kind;
  offer.purchase.zone = zone;
  offer.purchase.text = PurchaseOffers::Text(offer.purchase);
  offer.type = type;
  offer.price = price;
  return offer;
}

// The same purchase as a line of a purchase file.
Offer FromMenus(const agents::NextGoal::Purchase& purchase) {
  using Menus = agents::NextGoal::Type;
  // Shop and lane levels both become LevelUp, and shop and parking research both Research, told
  // apart in the script by the zone. Build and Parking take no zone, so theirs is left empty.
  switch (purchase.type) {
    case Menus::ShopLevel: return Make(Kind::LevelUp, purchase.zone, Type::ShopLevel, purchase.price);
    case Menus::Hire: return Make(Kind::Hire, purchase.zone, Type::Hire, purchase.price);
    case Menus::ShopResearch: return Make(Kind::Research, purchase.zone, Type::ShopResearch, purchase.price);
    case Menus::BuildShop: return Make(Kind::Build, "", Type::Build, purchase.price);
    case Menus::LaneLevel: return Make(Kind::LevelUp, purchase.zone, Type::LaneLevel, purchase.price);
    case Menus::LaneOpen: return Make(Kind::Open, purchase.zone, Type::LaneOpen, purchase.price);
    case Menus::ParkingLevel: return Make(Kind::Parking, "", Type::ParkingLevel, purchase.price);
    case Menus::ParkingResearch:
      return Make(Kind::Research, economy::MarketView::kParkingId, Type::ParkingResearch, purchase.price);
    case Menus::None: break;  // never listed
  }
  // Reached for None, which List filters out before calling.
  return Make(Kind::Build, "", Type::Build, purchase.price);
}

}  // namespace

std::vector<Offer> PurchaseOffers::List(const economy::MarketView& market) {
  std::vector<Offer> offers;
  for (const auto& purchase : agents::NextGoal::Offers(market, agents::MarketAccess::Parking())) {
    // Keeps the order of the source list, which matters to a policy that takes the first match or
    // breaks price ties by position.
    if (purchase.type != agents::NextGoal::Type::None) offers.push_back(FromMenus(purchase));
  }
  return offers;
}

const char* PurchaseOffers::TypeName(Type type) {
  switch (type) {
    case Type::ShopLevel: return "shop_level";
    case Type::Build: return "build";
    case Type::Hire: return "hire";
    case Type::ShopResearch: return "shop_research";
    case Type::LaneOpen: return "lane_open";
    case Type::LaneLevel: return "lane_level";
    case Type::ParkingLevel: return "parking_level";
    case Type::ParkingResearch: return "parking_research";
  }
  return "unknown";
}

// Gives the verb and, where the kind needs one, the zone after a space: Open with zone "a" becomes
// "open a", while Build ignores the zone.
std::string PurchaseOffers::Text(const PurchaseScript::Purchase& purchase) {
  switch (purchase.kind) {
    case Kind::LevelUp: return "levelup " + purchase.zone;
    case Kind::Hire: return "hire " + purchase.zone;
    case Kind::Research: return "research " + purchase.zone;
    case Kind::Open: return "open " + purchase.zone;
    case Kind::Build: return "build";
    case Kind::Parking: return "parking";
  }
  return {};
}

}  // namespace app
