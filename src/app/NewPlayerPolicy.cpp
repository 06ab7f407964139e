/*
 * Chooses a purchase in two passes over the offers: the first Build offer that the money covers
 * wins outright, otherwise the cheapest wanted offer is taken, if affordable. The result points
 * into the caller's vector and is valid only as long as that is.
 */
#include "app/NewPlayerPolicy.h"

#include "economy/GeneratorModel.h"
#include "economy/MarketView.h"

namespace app {
namespace {

using Type = PurchaseOffers::Type;

// The built shop furthest down the market's list.
std::string NewestShop(const economy::MarketView& market) {
  std::string newest;
  for (const auto& [zone, shop] : market.generatorControllers) {
    // The last match in the container's order wins; with no shop built the name stays empty.
    if (shop->level > 0) newest = zone;
  }
  return newest;
}

bool Wanted(const PurchaseOffers::Offer& offer, const std::string& newestShop) {
  switch (offer.type) {
    case Type::ShopLevel: return offer.purchase.zone == newestShop;
    case Type::LaneOpen:
    case Type::ParkingLevel:
    case Type::ParkingResearch: return true;
    default: return false;
  }
}

}  // namespace

const PurchaseOffers::Offer* NewPlayerPolicy::Choose(const std::vector<PurchaseOffers::Offer>& offers,
                                                     const economy::MarketView& market) {
  for (const auto& offer : offers) {
    if (offer.type == Type::Build && offer.price <= market.money) return &offer;
  }
  const std::string newest = NewestShop(market);
  const PurchaseOffers::Offer* cheapest = nullptr;
  for (const auto& offer : offers) {
    if (Wanted(offer, newest) && (!cheapest || offer.price < cheapest->price)) cheapest = &offer;
  }
  // An unaffordable cheapest offer means waiting: with 50 money, a wanted offer at 80 and a Hire
  // at 20 give null.
  return cheapest && cheapest->price <= market.money ? cheapest : nullptr;
}

}  // namespace app
