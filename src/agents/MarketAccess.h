#pragma once

namespace economy {
class MarketView;
}

namespace agents {

class CheckoutWaitingLine;
class MarketAgents;
class MarketVisualModel;
class ParkingVisualModel;

// The market's live parts as the agents find them, through the agents of
// the one market of the session, which its driver installs; null when the
// market is not up (tests without one). Agents look these up when they
// need them and keep no pointers into the parking lot or the building,
// which are rebuilt while agents live.
struct MarketAccess {
  static void Install(MarketAgents* agents) { _installed = agents; }
  static void Uninstall(const MarketAgents* agents) {
    if (_installed == agents) _installed = nullptr;
  }

  static MarketAgents* Agents() { return _installed; }
  static economy::MarketView* View();
  static ParkingVisualModel* Parking();
  static MarketVisualModel* Building();
  static CheckoutWaitingLine* WaitingLine();

 private:
  static inline MarketAgents* _installed = nullptr;
};

}  // namespace agents
