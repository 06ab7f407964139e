/*
 * Gathers the purchases a market has on offer into one flat list and picks one of them as the
 * goal. Offers fills the list in a fixed order, and Choose works from that list alone, without the
 * market, so an entry's type, zone and price are what decides. Mends ties the two together by
 * matching offer types to the stage named in a bottleneck reading. Nothing is stored between
 * calls.
 */
#include "agents/NextGoal.h"

#include <algorithm>

#include "agents/ParkingVisualModel.h"
#include "core/GeneratorStaticModel.h"
#include "economy/CheckoutModel.h"
#include "economy/CheckoutSystem.h"
#include "economy/GeneratorModel.h"
#include "economy/MarketView.h"

namespace agents {
namespace {

using Kind = MarketBottleneck::Kind;
using Purchase = NextGoal::Purchase;
using Type = NextGoal::Type;

void AddShops(const economy::MarketView& market, std::vector<Purchase>& offers) {
  for (const auto& [zone, shop] : market.generatorControllers) {
    // A shop at level 0 is not built, so it can only enter the list through NextShopToBuild below.
    if (shop->level <= 0) continue;
    if (shop->CanLevelUp()) offers.push_back({Type::ShopLevel, zone, shop->GetLevelUpPrice()});
    if (shop->CanBuyEmployees()) offers.push_back({Type::Hire, zone, shop->GetCostNextEmployee()});
    if (shop->CanLevelUpResearch()) offers.push_back({Type::ShopResearch, zone, shop->NextLevelResearchCost()});
  }
  const std::string next = market.NextShopToBuild();
  // An empty name skips the lookup. The record's data is tested as well, because the build cost is
  // read from it.
  const economy::GeneratorModel* record = next.empty() ? nullptr : market.GetGeneratorModel(next);
  if (record && record->_dataModel) offers.push_back({Type::BuildShop, next, record->_dataModel->build_cost});
}

void AddLanes(const economy::MarketView& market, std::vector<Purchase>& offers) {
  const economy::CheckoutSystem& lanes = market.checkOutSystem;
  const int open = lanes.GetCurrentCountCashiers();
  for (size_t i = 0; i < lanes.checkOutList.size(); ++i) {
    const economy::CheckoutModel* lane = lanes.checkOutList[i];
    // Lane numbers start at 1 and list positions at 0: with 2 lanes open, only position 2, lane
    // number 3, can be offered for opening.
    const int number = static_cast<int>(i) + 1;
    if (!lane) continue;
    if (lane->level > 0 && lane->level < lane->MaxLevel) {
      offers.push_back({Type::LaneLevel, lane->id, lane->GetLevelUpPrice(lane->level)});
    }
    // Only the lane after the open ones, once its shop is built.
    if (lane->level == 0 && number == open + 1 && open < lanes.GetCurrentMaxCashiers() && lane->_dataModel) {
      offers.push_back({Type::LaneOpen, economy::CheckoutSystem::LaneId(number), lane->_dataModel->build_cost});
    }
  }
}

void AddParking(const ParkingVisualModel* lot, std::vector<Purchase>& offers) {
  if (!lot || !lot->_dataModel) return;
  // The price list is indexed by the current level, so its size is the level cap: with 3 prices,
  // levels 0 to 2 still have an upgrade.
  if (lot->level < static_cast<int>(lot->_dataModel->employeePrice.size())) {
    offers.push_back({Type::ParkingLevel, "", lot->GetCostForUpgrade()});
  }
  if (lot->CanLevelUpResearch()) offers.push_back({Type::ParkingResearch, "", lot->NextLevelResearchCost()});
}

// The first of the cheapest offers that pass `wanted`; null when none does.
template <typename Wanted>
const Purchase* Cheapest(const std::vector<Purchase>& offers, Wanted wanted) {
  const Purchase* best = nullptr;
  for (const Purchase& offer : offers) {
    // The strict comparison keeps the earlier offer on a tie: prices 50, 30, 30 give the second
    // entry. The result points into `offers`, so that list must outlive it.
    if (wanted(offer) && (!best || offer.price < best->price)) best = &offer;
  }
  return best;
}

}  // namespace

std::vector<Purchase> NextGoal::Offers(const economy::MarketView& market, const ParkingVisualModel* lot) {
  std::vector<Purchase> offers;
  AddShops(market, offers);
  AddLanes(market, offers);
  AddParking(lot, offers);
  return offers;
}

bool NextGoal::Mends(const Purchase& offer, const MarketBottleneck::Reading& bottleneck) {
  switch (bottleneck.kind) {
    case Kind::ShopQueue:
      // Only purchases for the queueing shop itself count, and its ShopLevel offer is not among
      // them.
      return offer.zone == bottleneck.zone && (offer.type == Type::Hire || offer.type == Type::ShopResearch);
    case Kind::CheckoutLine: return offer.type == Type::LaneOpen || offer.type == Type::LaneLevel;
    case Kind::BuildShop: return offer.type == Type::BuildShop;
    case Kind::CarPark: return offer.type == Type::ParkingLevel || offer.type == Type::ParkingResearch;
    case Kind::None: return false;
  }
  return false;
}

Purchase NextGoal::Choose(const std::vector<Purchase>& offers, double money, double incomePerMinute,
                          const MarketBottleneck::Reading& bottleneck) {
  const Purchase* build = Cheapest(offers, [](const Purchase& offer) { return offer.type == Type::BuildShop; });
  const Purchase* mend = Cheapest(offers, [&](const Purchase& offer) { return Mends(offer, bottleneck); });
  const bool mendInHand = mend && mend->price <= money;
  // With a shop at 1000, a mend at 90 that the money covers wins here, while one at 150 has to
  // wait for the tests below.
  if (mendInHand && (!build || mend->price <= build->price * kSmallShareOfShop)) return *mend;
  // Negative income counts as zero, so it can't pull the reach below the money in hand. Money 400
  // and income 300 a minute reach 400 + 600 = 1000.
  if (build && build->price <= money + std::max(0.0, incomePerMinute) * kSoonMinutes) return *build;
  // The mend may cost more than the money here; it is then something to save for.
  if (mend && (!build || mend->price <= build->price)) return *mend;
  if (build) return *build;
  const Purchase* level = Cheapest(offers, [](const Purchase& offer) { return offer.type == Type::ShopLevel; });
  // Without a shop level on offer the result has type None and price 0.
  return level ? *level : Purchase{};
}

}  // namespace agents
