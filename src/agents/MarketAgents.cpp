/*
 * Ties the market state to the agents that move in it: it puts the visual models on the lot and
 * the building, finds zones and keeps the lists of live cars and customers. The building is
 * remembered when it is attached, while the lot is read from the market state on each call. The
 * lists hold plain pointers which ResetParking follows, so an agent has to be taken out before it
 * is destroyed.
 */
#include "agents/MarketAgents.h"

#include <algorithm>

#include "agents/CarController.h"
#include "agents/CarMovementView.h"
#include "agents/MarketVisualModel.h"
#include "agents/ParkingQueueSlot.h"
#include "agents/ParkingVisualModel.h"
#include "agents/PeopleController.h"
#include "agents/PeopleView.h"
#include "economy/MarketView.h"
#include "engine/SceneObject.h"

namespace agents {

economy::ParkingLot& MarketAgents::AttachParkingLot(engine::SceneObject& lot, const core::GeneratorSaveModel& saved,
                                                    const core::GeneratorStaticModel& record) {
  // A lot that already carries the model gets it initialised again and not a second one.
  auto& model = lot.GetOrAddComponent<ParkingVisualModel>();
  model.Init(saved, record);
  return model;
}

void MarketAgents::AttachBuilding(engine::SceneObject& building) {
  auto& model = building.GetOrAddComponent<MarketVisualModel>();
  model.Init();
  _building = &model;
}

engine::Transform* MarketAgents::ZoneTransform(const std::string& zone) const {
  return _building ? _building->GetZoneTransform(zone) : nullptr;
}

// The market state holds the lot as its economy figures; every lot it holds
// was attached here, so it is a ParkingVisualModel.
ParkingVisualModel* MarketAgents::Parking() const {
  return _view ? static_cast<ParkingVisualModel*>(_view->_parkingVisualModel) : nullptr;
}

// Frees the queue slots first, then settles each car by its phase, and last turns back the
// customers who are on foot.
void MarketAgents::ResetParking() {
  if (ParkingVisualModel* parking = Parking()) {
    for (ParkingQueueSlot* slot : parking->QueueSlots) {
      if (slot && slot->IsUsed) slot->Free();
    }
  }
  using Phase = CarMovementView::Phase;
  // The loop runs over a copy, since erasing from _cars during it would invalidate its iterators.
  const auto cars = _cars;  // removed cars leave the list
  for (CarController* car : cars) {
    CarMovementView* movement = car ? car->gameObject().GetComponent<CarMovementView>() : nullptr;
    if (!movement) continue;
    switch (movement->currentPhase) {
      case Phase::Parked: movement->ForceToPark(); break;
      case Phase::TravelingToParking:
        // A car still on its way gives its parking slot back before it is destroyed; the phases
        // below skip this step.
        movement->FreeParkingSlot();
        movement->DestroyCar();
        break;
      case Phase::ExitParking:
      case Phase::Exit:
      case Phase::TravelingToQueue:
      case Phase::WaitingOnParkingQueue:
      case Phase::EditPositionInQueue: movement->DestroyCar(); break;
      default: break;
    }
  }
  using Status = PeopleController::eStatus;
  const auto customers = _customers;  // those getting into their cars leave the list
  for (PeopleController* people : customers) {
    // Customers in any other status are left as they are.
    const bool walking = people->status == Status::WAY_TO_MARKET || people->status == Status::WAY_TO_PARKING;
    if (walking && people->peopleView) people->peopleView->ForceToReturnCar();
  }
}

void MarketAgents::RemoveCar(const CarController* car) { std::erase(_cars, car); }

void MarketAgents::RemoveCustomer(const PeopleController* customer) { std::erase(_customers, customer); }

}  // namespace agents
