/*
 * Ties the component classes of the agents namespace to the string names under which the engine's
 * registry knows them. One call to Register hands over the whole table, one line per class, and
 * keeps no state of its own. The includes above exist for this table, since each template argument
 * must be a complete type here.
 */
#include "agents/AgentComponents.h"

#include "agents/CarController.h"
#include "agents/CarMovementView.h"
#include "agents/CarVipAnimator.h"
#include "agents/CarVipController.h"
#include "agents/CarVipMovement.h"
#include "agents/MarketVisualModel.h"
#include "agents/MoneyFeedback.h"
#include "agents/ParkingController.h"
#include "agents/ParkingLane.h"
#include "agents/ParkingLaneWalkway.h"
#include "agents/ParkingQueueSlot.h"
#include "agents/ParkingSlot.h"
#include "agents/ParkingUndergroundLane.h"
#include "agents/ParkingView.h"
#include "agents/ParkingVisualModel.h"
#include "agents/PeopleController.h"
#include "agents/PeopleView.h"
#include "agents/QueueInfo.h"
#include "engine/ComponentRegistry.h"

namespace agents {

// The class is written twice per line, and the compiler checks just the template argument. A
// misspelt string still compiles and registers the class under the wrong name, so keep both
// spellings equal.
void AgentComponents::Register(engine::ComponentRegistry& registry) {
  registry.Register<ParkingVisualModel>("ParkingVisualModel");
  registry.Register<ParkingLane>("ParkingLane");
  registry.Register<ParkingSlot>("ParkingSlot");
  registry.Register<ParkingQueueSlot>("ParkingQueueSlot");
  registry.Register<ParkingLaneWalkway>("ParkingLaneWalkway");
  registry.Register<ParkingUndergroundLane>("ParkingUndergroundLane");
  registry.Register<ParkingController>("ParkingController");
  registry.Register<ParkingView>("ParkingView");
  registry.Register<QueueInfo>("QueueInfo");
  registry.Register<CarController>("CarController");
  registry.Register<CarMovementView>("CarMovementView");
  registry.Register<CarVipController>("CarVipController");
  registry.Register<CarVipMovement>("CarVipMovement");
  registry.Register<CarVipAnimator>("CarVipAnimator");
  registry.Register<PeopleController>("PeopleController");
  registry.Register<PeopleView>("PeopleView");
  registry.Register<MarketVisualModel>("MarketVisualModel");
  registry.Register<MoneyFeedback>("MoneyFeedback");
}

}  // namespace agents
