#include "agents/AgentComponents.h"

#include "agents/CarController.h"
#include "agents/CarMovementView.h"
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
#include "engine/SceneObject.h"

namespace agents {
namespace {

template <class T>
void Add(engine::ComponentRegistry& registry, const char* role) {
  registry.Register(role, [](engine::SceneObject& object) {
    if (!object.GetComponent<T>()) object.AddComponent<T>();
  });
}

}  // namespace

void AgentComponents::Register(engine::ComponentRegistry& registry) {
  Add<ParkingVisualModel>(registry, "ParkingVisualModel");
  Add<ParkingLane>(registry, "ParkingLane");
  Add<ParkingSlot>(registry, "ParkingSlot");
  Add<ParkingQueueSlot>(registry, "ParkingQueueSlot");
  Add<ParkingLaneWalkway>(registry, "ParkingLaneWalkway");
  Add<ParkingUndergroundLane>(registry, "ParkingUndergroundLane");
  Add<ParkingController>(registry, "ParkingController");
  Add<ParkingView>(registry, "ParkingView");
  Add<QueueInfo>(registry, "QueueInfo");
  Add<CarController>(registry, "CarController");
  Add<CarMovementView>(registry, "CarMovementView");
  Add<PeopleController>(registry, "PeopleController");
  Add<PeopleView>(registry, "PeopleView");
  Add<MarketVisualModel>(registry, "MarketVisualModel");
  Add<MoneyFeedback>(registry, "MoneyFeedback");
}

}  // namespace agents
