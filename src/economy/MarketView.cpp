#include "economy/MarketView.h"

namespace economy {

void MarketView::Init() {}

double MarketView::CalculateProfits() const { return 0; }

double MarketView::SimulateMarketProduction(int start, int end) const {
  if (start >= end) return 0;
  return CalculateProfits() * static_cast<double>((end - start) / 60);
}

}  // namespace economy
