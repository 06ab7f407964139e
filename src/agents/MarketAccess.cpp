#include "agents/MarketAccess.h"

#include "core/MarketSystem.h"
#include "economy/MarketView.h"

namespace agents {

core::MarketSystem* MarketAccess::System() { return core::MarketSystem::_instance; }

economy::MarketView* MarketAccess::View() {
  core::MarketSystem* market = System();
  return market ? market->_view : nullptr;
}

ParkingVisualModel* MarketAccess::Parking() {
  economy::MarketView* view = View();
  return view ? view->_parkingVisualModel : nullptr;
}

MarketVisualModel* MarketAccess::Building() {
  economy::MarketView* view = View();
  return view ? view->_currentViewModel : nullptr;
}

}  // namespace agents
