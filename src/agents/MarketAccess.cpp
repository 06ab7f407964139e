/*
 * Forwards each lookup to the installed agents; a null result means that none are installed or
 * that they do not have that part yet.
 */
#include "agents/MarketAccess.h"

#include "agents/MarketAgents.h"

namespace agents {

economy::MarketView* MarketAccess::View() { return _installed ? _installed->View() : nullptr; }

ParkingVisualModel* MarketAccess::Parking() { return _installed ? _installed->Parking() : nullptr; }

MarketVisualModel* MarketAccess::Building() { return _installed ? _installed->Building() : nullptr; }

CheckoutWaitingLine* MarketAccess::WaitingLine() { return _installed ? &_installed->WaitingLine() : nullptr; }

}  // namespace agents
