#pragma once

#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "agents/AgentProgress.h"
#include "engine/Component.h"
#include "engine/Routine.h"
#include "engine/SceneObject.h"

namespace engine {
class PathFollower;
}

namespace agents {

class CarController;
class ParkingLane;
class ParkingSlot;
class ParkingVisualModel;
class PeopleView;

// A car's route through the parking lot and its phases: into a free slot
// (or the parking queue until one frees up), letting its customer out,
// backing out when the customer is back, and away to the exit. It drives
// with the path follower on its object.
class CarMovementView : public engine::Component {
 public:
  // The values are fixed; some phases are declared and never entered.
  enum class Phase {
    None = 0,
    TravelingToParking = 1,
    ParkingIn = 2,
    Parked = 3,
    ParkingOut = 4,
    TravelingToQueue = 5,
    WaitingOnParkingQueue = 6,
    EditPositionInQueue = 7,
    TravelingToVipSlot = 8,
    ParkedInVipSlot = 9,
    ExitParking = 10,
    Exit = 11,
  };
  static constexpr int NO_QUEUE_SLOT_INDEX = -1;
  // Waypoints of one rounded corner.
  static constexpr int kTurnWaypoints = 20;

  void Awake() override;
  // Chooses the parking or the queue before the first frame.
  void Start() override;
  void Update(float deltaTime) override;

  void CheckPath();
  void LoadPathToParking();
  void LoadPathToQueue();
  void NextQueueSlot();
  // At the slot: parked, and the customer gets out a second later.
  void SpawnPeople();
  // The customer is back: backs out, then drives away.
  void ExitTheParking();
  void GoToExit();
  // After the lot was rebuilt: stands in its slot of the new lot at once.
  void ForceToPark();
  void FreeParkingSlot();
  void DestroyCar();
  // Kept for the scene's wiring; they do nothing.
  void ForceToQueuePos() {}
  void LoadPathFromParkingToQueue() {}
  void StartRun() {}

  // The corner at `corner` between `from` and `to`, rounded by a quadratic
  // curve from 1 unit before it to 1 unit after it, as kTurnWaypoints
  // points appended to `path`.
  static void AppendTurn(std::vector<glm::vec3>& path, const glm::vec3& from, const glm::vec3& to,
                         const glm::vec3& corner);

  ParkingSlot* Slot() const;
  ParkingLane* Lane() const;
  // The customer it brought, while it is out; null before and after.
  PeopleView* Customer() const;
  const AgentProgress& progress() const { return _progress; }

  int laneParkingIndex = -1;
  int slotParkingIndex = -1;
  int waitingInQueueIndex = NO_QUEUE_SLOT_INDEX;
  engine::PathFollower* _moveController = nullptr;
  Phase currentPhase = Phase::None;
  // The current route; element 0 is where the car stood when it was built.
  std::vector<glm::vec3> staticPath;
  std::string peopleTemplate;
  CarController* _carController = nullptr;

 private:
  void SetPhase(Phase phase);
  // The end of every route leads here; what follows depends on the phase.
  void OnRouteEnd();
  void UpdateWaitingInQueue();
  void StartRoute();
  void Drive();
  void ChooseSlot(const ParkingVisualModel& parking);
  bool TakeQueuePlace(int place);
  void SetBackingOut(bool backingOut);
  void WatchProgress();
  // When a customer of the market last made progress.
  static double LatestCustomerProgress();
  engine::Routine LetCustomerOut();

  engine::ObjectRef _customer;
  // Its view, found once: a car asks after its customer every frame, and
  // components live as long as their object.
  PeopleView* _customerView = nullptr;
  AgentProgress _progress;
};

}  // namespace agents
