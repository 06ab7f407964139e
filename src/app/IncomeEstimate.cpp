/*
 * Estimates the market's income per minute and how a purchase would change it. Of takes the
 * figures from the live models, After returns a copy with the figures changed that the offer
 * touches, and IncomePerMinute multiplies the narrowest customer flow by what one customer pays.
 * The market itself is never altered. After finds a shop by its place among the built ones, so it
 * needs the market in the same state as when Of read it.
 */
#include "app/IncomeEstimate.h"

#include <algorithm>
#include <limits>

#include "agents/MarketAccess.h"
#include "agents/ParkingVisualModel.h"
#include "core/GeneratorStaticModel.h"
#include "economy/CheckoutModel.h"
#include "economy/GeneratorModel.h"
#include "economy/MarketView.h"
#include "economy/ZoneFormulas.h"
#include "game/GamePlaySytem.h"
#include "game/MarketSystem.h"

namespace app {
namespace {

using Type = PurchaseOffers::Type;

// The product is looked up for the same level, so a level that brings a new product shows the new
// multiplier too.
double Sale(const core::GeneratorStaticModel& data, int level) {
  return economy::ZoneFormulas::ProductionForLevel(data, level) *
         economy::ZoneFormulas::MultiplierForProduct(data, economy::ZoneFormulas::ProductIndexForLevel(data, level));
}

// Research level 1 reads the first bonus, and levels past the end of the table keep the last one.
// With a start_speed of 10 and a bonus of 0.25, service takes 8 seconds.
double ServiceSeconds(const core::GeneratorStaticModel& data, int researchLevel) {
  const auto& bonuses = data.salaryBonus;
  const float bonus = researchLevel < 1 || bonuses.empty()
                          ? 0.0f
                          : bonuses[std::clamp(researchLevel, 1, static_cast<int>(bonuses.size())) - 1];
  return data.start_speed / static_cast<double>(1.0f + bonus);
}

float CheckoutSpeedBonus() {
  const game::GamePlaySytem* root = game::GamePlaySytem::instance;
  return root ? root->multiSpeedCheckout() : 0.0f;
}

}  // namespace

IncomeEstimate IncomeEstimate::Of(const economy::MarketView& market) {
  IncomeEstimate estimate;
  for (const auto& [zone, shop] : market.generatorControllers) {
    if (shop->level <= 0) continue;
    estimate._shops.push_back({shop->GetCurrentProduction(), shop->ClientsPerMinute(), shop->TimeToProduce()});
  }
  // Lanes work side by side, so their rates add up: one that needs 4 seconds a customer gives 15 a
  // minute.
  for (const economy::CheckoutModel* lane : market.checkOutSystem.checkOutList) {
    if (lane && lane->level > 0) estimate._laneCustomersPerMinute += 60.0 / lane->_processingDuration();
  }
  if (const agents::ParkingVisualModel* lot = agents::MarketAccess::Parking()) {
    estimate._carsPerMinute = lot->CarsPerMinute();
    estimate._parkingSlots = lot->GetTotalParkingSlots();
  }
  const game::GamePlaySytem* root = game::GamePlaySytem::instance;
  if (root)
    estimate._paidFactor = game::MarketSystem::CheckoutAmount(1.0, root->increaseCityEarning(), root->doubleMoney());
  return estimate;
}

IncomeEstimate IncomeEstimate::After(const PurchaseOffers::Offer& offer, const economy::MarketView& market) const {
  IncomeEstimate after = *this;
  const std::string& zone = offer.purchase.zone;
  const economy::GeneratorModel* shop = zone.empty() ? nullptr : market.GetGeneratorModel(zone);
  size_t index = 0;
  for (const auto& [id, built] : market.generatorControllers) {
    // Counts the built shops ahead of the offer's one, which gives its index in `_shops`. With
    // levels 1, 0 and 3, the third shop has index 1.
    if (built == shop) break;
    if (built->level > 0) ++index;
  }
  switch (offer.type) {
    case Type::ShopLevel:
      if (shop && index < after._shops.size()) after._shops[index].sale = Sale(*shop->_dataModel, shop->level + 1);
      break;
    case Type::Hire:
      if (shop && index < after._shops.size() && shop->TotalEmployees > 0) {
        // The rate grows in proportion to the staff: going from 2 to 3 employees multiplies it by
        // 1.5. The test above prevents a division by zero.
        after._shops[index].servedPerMinute *= static_cast<double>(shop->TotalEmployees + 1) / shop->TotalEmployees;
      }
      break;
    case Type::ShopResearch:
      if (shop && index < after._shops.size()) {
        const double seconds = ServiceSeconds(*shop->_dataModel, shop->researchLevel + 1);
        after._shops[index] = {after._shops[index].sale, 60.0 / seconds * shop->TotalEmployees, seconds};
      }
      break;
    case Type::Build: {
      // The shop comes from the market's own building order, not from the offer's zone. It is
      // reckoned at level 1, without research and with a single server.
      const economy::GeneratorModel* next = market.GetGeneratorModel(market.NextShopToBuild());
      if (next && next->_dataModel) {
        const double seconds = ServiceSeconds(*next->_dataModel, 0);
        after._shops.push_back({Sale(*next->_dataModel, 1), 60.0 / seconds, seconds});
      }
      break;
    }
    case Type::LaneOpen:
    case Type::LaneLevel: {
      const economy::CheckoutModel* lane = market.GetCheckoutModel(zone);
      if (!lane || !lane->_dataModel) break;
      const int level = lane->level + 1;
      const double production =
          economy::ZoneFormulas::ProductionForLevel(*lane->_dataModel, level) *
          economy::ZoneFormulas::MultiplierForProduct(
              *lane->_dataModel, economy::ZoneFormulas::ProductIndexForLevel(*lane->_dataModel, level));
      // Only the difference is added, since the lane's present rate is already in the total. Going
      // from 6 to 5 seconds adds 12 - 10 = 2 customers a minute; a closed lane starts from 0.
      const double before = lane->level > 0 ? 60.0 / lane->_processingDuration() : 0.0;
      after._laneCustomersPerMinute +=
          60.0 / economy::CheckoutModel::ProcessingDuration(static_cast<float>(production), CheckoutSpeedBonus()) -
          before;
      break;
    }
    case Type::ParkingLevel: after._parkingSlots += kSlotsPerParkingLevel; break;
    case Type::ParkingResearch:
      if (const agents::ParkingVisualModel* lot = agents::MarketAccess::Parking();
          lot && lot->_dataModel && !lot->_dataModel->salaryBonus.empty()) {
        // Unlike a shop's, the parking bonus is the first table entry times the research level.
        const double bonus = (lot->researchLevel + 1) * static_cast<double>(lot->_dataModel->salaryBonus[0]);
        after._carsPerMinute = 60.0 / (lot->_dataModel->start_speed / (1.0 + bonus));
      }
      break;
  }
  return after;
}

double IncomeEstimate::CustomersPerMinute() const {
  double visitSeconds = kBaseVisitSeconds;
  // Shops and lanes count at kBusyShare of their full rate, so a shop able to serve 20 a minute
  // lets 17 through.
  double flow = std::min(_carsPerMinute, _laneCustomersPerMinute * kBusyShare);
  for (const Shop& shop : _shops) {
    visitSeconds += kSecondsPerShop + shop.serviceSeconds;
    flow = std::min(flow, shop.servedPerMinute * kBusyShare);
  }
  // A slot is taken for a whole visit. Two shops with 5 seconds of service make a visit of 20 + 2
  // * (4 + 5) = 38 seconds, so 10 slots pass about 15.8 cars a minute.
  return std::min(flow, _parkingSlots * 60.0 / visitSeconds);
}

double IncomeEstimate::IncomePerMinute() const {
  // Each customer is taken to buy in every built shop, so the sales are summed; with no shops the
  // income is 0.
  double sale = 0;
  for (const Shop& shop : _shops) sale += shop.sale;
  return CustomersPerMinute() * sale * _paidFactor;
}

}  // namespace app
