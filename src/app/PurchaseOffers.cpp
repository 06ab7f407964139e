#include "app/PurchaseOffers.h"

#include "agents/MarketAccess.h"
#include "agents/ParkingVisualModel.h"
#include "core/GeneratorStaticModel.h"
#include "economy/CheckoutModel.h"
#include "economy/CheckoutSystem.h"
#include "economy/GeneratorModel.h"
#include "economy/MarketView.h"

namespace app {
namespace {

using Kind = PurchaseScript::Purchase::Kind;
using Offer = PurchaseOffers::Offer;
using Type = PurchaseOffers::Type;

Offer Make(Kind kind, const std::string& zone, Type type, double price) {
  Offer offer;
  offer.purchase.kind = kind;
  offer.purchase.zone = zone;
  offer.purchase.text = PurchaseOffers::Text(offer.purchase);
  offer.type = type;
  offer.price = price;
  return offer;
}

void AddShops(const economy::MarketView& market, std::vector<Offer>& offers) {
  for (const auto& [zone, shop] : market.generatorControllers) {
    if (shop->level <= 0) continue;
    if (shop->CanLevelUp()) offers.push_back(Make(Kind::LevelUp, zone, Type::ShopLevel, shop->GetLevelUpPrice()));
    if (shop->CanBuyEmployees()) offers.push_back(Make(Kind::Hire, zone, Type::Hire, shop->GetCostNextEmployee()));
    if (shop->CanLevelUpResearch()) {
      offers.push_back(Make(Kind::Research, zone, Type::ShopResearch, shop->NextLevelResearchCost()));
    }
  }
  const std::string next = market.NextShopToBuild();
  const economy::GeneratorModel* record = next.empty() ? nullptr : market.GetGeneratorModel(next);
  if (record && record->_dataModel)
    offers.push_back(Make(Kind::Build, "", Type::Build, record->_dataModel->build_cost));
}

void AddLanes(const economy::MarketView& market, std::vector<Offer>& offers) {
  const economy::CheckoutSystem& lanes = market.checkOutSystem;
  const int open = lanes.GetCurrentCountCashiers();
  for (size_t i = 0; i < lanes.checkOutList.size(); ++i) {
    const economy::CheckoutModel* lane = lanes.checkOutList[i];
    const int number = static_cast<int>(i) + 1;
    if (!lane) continue;
    if (lane->level > 0 && lane->level < lane->MaxLevel) {
      offers.push_back(Make(Kind::LevelUp, lane->id, Type::LaneLevel, lane->GetLevelUpPrice(lane->level)));
    }
    // Only the lane after the open ones, once its shop is built.
    if (lane->level == 0 && number == open + 1 && open < lanes.GetCurrentMaxCashiers() && lane->_dataModel) {
      offers.push_back(
          Make(Kind::Open, economy::CheckoutSystem::LaneId(number), Type::LaneOpen, lane->_dataModel->build_cost));
    }
  }
}

void AddParking(const economy::MarketView& market, std::vector<Offer>& offers) {
  const agents::ParkingVisualModel* lot = agents::MarketAccess::Parking();
  if (!lot || !lot->_dataModel) return;
  if (lot->level < static_cast<int>(lot->_dataModel->employeePrice.size())) {
    offers.push_back(Make(Kind::Parking, "", Type::ParkingLevel, lot->GetCostForUpgrade()));
  }
  if (lot->CanLevelUpResearch()) {
    offers.push_back(
        Make(Kind::Research, economy::MarketView::kParkingId, Type::ParkingResearch, lot->NextLevelResearchCost()));
  }
}

}  // namespace

std::vector<Offer> PurchaseOffers::List(const economy::MarketView& market) {
  std::vector<Offer> offers;
  AddShops(market, offers);
  AddLanes(market, offers);
  AddParking(market, offers);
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
