#pragma once

#include <string>
#include <vector>

#include "core/InsertionOrderedMap.h"
#include "engine/Component.h"

namespace agents {
class ParkingVisualModel;
}

namespace economy {

class GeneratorModel;

// The market's state: money, gems, the evolution stage, the live shops,
// lanes and parking lot.
class MarketView : public engine::Component {
 public:
  // Loads the save (or starts a new game) and builds the market.
  void Init();

  // Profits per minute of the built shops, times the whole minutes between
  // the two times.
  double SimulateMarketProduction(int start, int end) const;
  double CalculateProfits() const;

  std::vector<std::string> _shopNameList;
  engine::Transform* parkingPosition = nullptr;
  engine::Transform* marketPosition = nullptr;
  agents::ParkingVisualModel* _parkingVisualModel = nullptr;
  core::InsertionOrderedMap<GeneratorModel*> generatorControllers;

  int evolution = 0;
  double money = 0;
  int gems = 0;
  double moneyPending = 0;
  int finishVideoPowerUpTimer = 0;
  int timestamp = 0;
  bool HasGeneralManager = false;
};

}  // namespace economy
