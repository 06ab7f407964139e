#pragma once

namespace core {
class MarketSystem;
}

namespace economy {
class MarketView;
}

namespace agents {

class MarketVisualModel;
class ParkingVisualModel;

// The market's live parts as the agents find them, through the market
// driver's single instance; null when the market is not up (tests without
// one). Agents look these up when they need them and keep no pointers into
// the parking lot or the building, which are rebuilt while agents live.
struct MarketAccess {
  static core::MarketSystem* System();
  static economy::MarketView* View();
  static ParkingVisualModel* Parking();
  static MarketVisualModel* Building();
};

}  // namespace agents
