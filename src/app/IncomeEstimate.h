#pragma once

#include <vector>

#include "app/PurchaseOffers.h"

namespace economy {
class MarketView;
}

namespace app {

// A player's reckoning of the market's income from the game's own
// formulas: customers per minute are held to the slowest of the car
// stream, the parking lot, the shops and the lanes, and each customer pays
// every shop's sale value. A greedy player weighs each purchase by how much
// it raises this figure.
class IncomeEstimate {
 public:
  // Seconds a customer spends walking, plus the walk to each shop: how
  // long a car holds its slot besides the service times. Measured on the
  // shipped market at the customers' walking speed; re-measure when the
  // layout or the speed changes.
  static constexpr double kBaseVisitSeconds = 20;
  static constexpr double kSecondsPerShop = 4;
  // A shop or lane busy more than this share of the time grows a queue
  // that holds every car behind it longer, so more service pays before a
  // stage is wholly full.
  static constexpr double kBusyShare = 0.85;
  // Each lot level adds at least one row of two slots.
  static constexpr int kSlotsPerParkingLevel = 2;

  static IncomeEstimate Of(const economy::MarketView& market);

  // The market after the offer is bought.
  IncomeEstimate After(const PurchaseOffers::Offer& offer, const economy::MarketView& market) const;

  double CustomersPerMinute() const;
  double IncomePerMinute() const;

 private:
  struct Shop {
    double sale = 0;  // money one customer pays here
    double servedPerMinute = 0;
    double serviceSeconds = 0;
  };

  std::vector<Shop> _shops;  // built shops in market order
  double _laneCustomersPerMinute = 0;
  double _carsPerMinute = 0;
  int _parkingSlots = 0;
  double _paidFactor = 1;  // tax research and earnings boost
};

}  // namespace app
