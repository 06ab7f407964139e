/*
 * Drives a customer car through the lot as a state machine: a method sets the phase, builds
 * staticPath and calls Drive, and the end of that route leads to OnRouteEnd, which picks the next
 * step from the phase. Two phases wait instead of driving: a queued car polls the lot from Update,
 * and a parked one stays until ExitTheParking is called. The lane and slot indices are the car's
 * hold on the lot; anchors are looked up through them afresh, so they stay valid as keys when the
 * lot is rebuilt.
 */
#include "agents/CarMovementView.h"

#include <algorithm>
#include <glm/gtc/quaternion.hpp>

#include "agents/CarController.h"
#include "agents/MarketAccess.h"
#include "agents/MarketAgents.h"
#include "agents/ParkingLane.h"
#include "agents/ParkingQueueSlot.h"
#include "agents/ParkingSlot.h"
#include "agents/ParkingVisualModel.h"
#include "agents/PeopleView.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/PathFollower.h"

namespace agents {
namespace {

constexpr float kTurnReach = 1.0f;
constexpr double kCustomerGetsOutAfterSeconds = 1.0;
// The exit route runs this far past the last exit point, off screen.
const glm::vec3 kDriveAwayOffset{100.0f, 0.0f, 0.0f};

// `corner` moved towards `target` by the turn's reach, not past it.
glm::vec3 Towards(const glm::vec3& corner, const glm::vec3& target) {
  // A target 5 units away gives a point 1 unit from the corner; one 0.4 away gives the target
  // itself. The zero test avoids a division by zero when both points coincide.
  const glm::vec3 d = target - corner;
  const float length = glm::length(d);
  if (length <= 0.0f) return corner;
  return corner + d * (std::min(kTurnReach, length) / length);
}

glm::vec3 Position(const engine::Transform* t) { return t ? t->position() : glm::vec3(0.0f); }

// The corner a car turns round between the aisle and the slot.
glm::vec3 SlotCorner(const ParkingSlot& slot) {
  // The aisle runs along z and the slot along x, so the corner takes x from the aisle point and z
  // from the parked point: (10, 0, 2) and (14, 0, 5) give (10, 0, 5).
  const glm::vec3 in = Position(slot.InPoint);
  return {in.x, in.y, Position(slot.ParkedPoint).z};
}

}  // namespace

void CarMovementView::Awake() {
  _carController = gameObject().GetComponent<CarController>();
  if (_carController) _carController->_car = this;
  _moveController = gameObject().GetComponent<engine::PathFollower>();
  // Drive and DestroyCar use the follower without a null check, so one is added when the template
  // has none.
  if (!_moveController) _moveController = &gameObject().AddComponent<engine::PathFollower>();
  _moveController->speed = gameObject().props.value("speed", _moveController->speed);
  peopleTemplate = gameObject().props.value("peopleTemplate", peopleTemplate);
}

void CarMovementView::Start() { CheckPath(); }

void CarMovementView::SetPhase(Phase phase) { currentPhase = phase; }

void CarMovementView::Update(float) {
  switch (currentPhase) {
    case Phase::WaitingOnParkingQueue:
      // A queued car waits for a customer to come back: the market's
      // progress is its own.
      _progress.Touch(LatestCustomerProgress());
      UpdateWaitingInQueue();
      break;
    case Phase::Parked:
      // The car waits for its customer: the customer's progress is its own.
      if (const PeopleView* customer = Customer()) _progress.Touch(customer->progress().lastProgress());
      break;
    default: break;
  }
  // Runs after the touches above, so that progress borrowed from a customer counts before the car
  // is judged stuck.
  WatchProgress();
}

// The phase must describe the route being driven, because it alone decides what happens at the
// end. The three driving phases that lead to a stop end in Parked or WaitingOnParkingQueue;
// ExitParking leads on to Exit, and Exit to the car's removal.
void CarMovementView::OnRouteEnd() {
  switch (currentPhase) {
    case Phase::TravelingToParking: SpawnPeople(); break;
    case Phase::TravelingToQueue:
    case Phase::EditPositionInQueue: SetPhase(Phase::WaitingOnParkingQueue); break;
    case Phase::ExitParking:
      // The mirroring is for the reverse leg; the way to the exit is driven forwards.
      SetBackingOut(false);
      GoToExit();
      break;
    case Phase::Exit: DestroyCar(); break;
    default: break;
  }
}

void CarMovementView::WatchProgress() {
  if (!_progress.Observe(engine().time(), transform().position(), static_cast<int>(currentPhase))) return;
  engine::Log::Warning("Car \"" + gameObject().name + "\" made no progress for 60 s in phase " +
                       std::to_string(static_cast<int>(currentPhase)));
  if (MarketAgents* agents = MarketAccess::Agents()) ++agents->statistics.agentsStuck;
}

ParkingLane* CarMovementView::Lane() const {
  const ParkingVisualModel* parking = MarketAccess::Parking();
  return parking ? parking->GetLane(laneParkingIndex) : nullptr;
}

ParkingSlot* CarMovementView::Slot() const {
  const ParkingVisualModel* parking = MarketAccess::Parking();
  return parking ? parking->GetSlot(laneParkingIndex, slotParkingIndex) : nullptr;
}

double CarMovementView::LatestCustomerProgress() {
  // With no customers the result stays 0, which Touch ignores because it never moves the time
  // backwards.
  const MarketAgents* agents = MarketAccess::Agents();
  double latest = 0;
  if (!agents) return latest;
  for (const PeopleController* people : agents->Customers()) {
    if (people && people->peopleView) latest = std::max(latest, people->peopleView->progress().lastProgress());
  }
  return latest;
}

// _customerView is not cleared when the customer goes, so the object reference decides whether the
// pointer may still be handed out.
PeopleView* CarMovementView::Customer() const { return _customer.Get() ? _customerView : nullptr; }

void CarMovementView::AppendTurn(std::vector<glm::vec3>& path, const glm::vec3& from, const glm::vec3& to,
                                 const glm::vec3& corner) {
  // Both ends are computed before the first push_back: LoadPathToParking passes staticPath[0] as
  // `from`, and growing the vector may move that element. With the corner at the origin, `from`
  // (-5, 0, 0) and `to` (0, 0, 5), the curve runs from (-1, 0, 0) to (0, 0, 1).
  const glm::vec3 a = Towards(corner, from);
  const glm::vec3 b = Towards(corner, to);
  for (int i = 0; i < kTurnWaypoints; ++i) {
    // Dividing by one less than the count makes t exactly 1 at the last point, so the curve
    // reaches b.
    const float t = static_cast<float>(i) / static_cast<float>(kTurnWaypoints - 1);
    const float u = 1.0f - t;
    path.push_back(u * u * a + 2.0f * t * u * corner + t * t * b);
  }
}

void CarMovementView::StartRoute() {
  staticPath.clear();
  staticPath.push_back(transform().position());
}

void CarMovementView::Drive() {
  _moveController->SetPath(staticPath);
  _moveController->OnWaypoint(static_cast<int>(staticPath.size()) - 1, [this] { OnRouteEnd(); });
}

void CarMovementView::CheckPath() {
  ParkingVisualModel* parking = MarketAccess::Parking();
  if (!parking) {
    engine::Log::Error("A car came with no parking lot to drive to; it is removed");
    DestroyCar();
    return;
  }
  // A free slot is not enough: while cars are queued, a newcomer that took it would overtake them.
  if (parking->CountQueueSlotsInUse() == 0 && parking->HasAvailableSlot()) {
    LoadPathToParking();
    return;
  }
  // Behind the last queued car, which is place n when n places are in use
  // unless the front car just left and the next one is still on its way.
  if (!TakeQueuePlace(parking->PlaceBehindLastInUse())) return;
  // Needs the place index that TakeQueuePlace has just checked and stored.
  LoadPathToQueue();
}

bool CarMovementView::TakeQueuePlace(int place) {
  ParkingVisualModel* parking = MarketAccess::Parking();
  // The car timer makes no car while the queue is full, so the place exists.
  if (!parking || place < 0 || place >= static_cast<int>(parking->QueueSlots.size())) {
    engine::Log::Error("A car found no parking queue place " + std::to_string(place) + "; it is removed");
    DestroyCar();
    return false;
  }
  waitingInQueueIndex = place;
  // Taken when the car sets off, not when it arrives, so the next newcomer is sent to a place
  // further back.
  parking->QueueSlots[place]->Use(this);
  return true;
}

void CarMovementView::ChooseSlot(const ParkingVisualModel& parking) {
  for (size_t lane = 0; lane < parking.Lanes.size(); ++lane) {
    // The first lane with a free slot wins, and the slot is marked used at once, before the drive,
    // so that another car does not choose it meanwhile. If no lane has one, the indices keep their
    // values.
    const int slot = parking.Lanes[lane]->GetSlotAvailableIndex();
    if (slot < 0) continue;
    laneParkingIndex = static_cast<int>(lane);
    slotParkingIndex = slot;
    parking.Lanes[lane]->UseSlotByIndex(slot);
    return;
  }
}

void CarMovementView::LoadPathToParking() {
  const ParkingVisualModel* parking = MarketAccess::Parking();
  if (!parking) return;
  SetPhase(Phase::TravelingToParking);
  // Comes before Lane() and Slot(), which read the indices it sets.
  ChooseSlot(*parking);
  const ParkingLane* lane = Lane();
  const ParkingSlot* slot = Slot();
  if (!lane || !slot) return;
  const glm::vec3 entry0 = Position(parking->EntryPath[0]);
  const glm::vec3 entry1 = Position(parking->EntryPath[1]);
  const glm::vec3 laneIn = Position(lane->InPoint);
  const glm::vec3 slotIn = Position(slot->InPoint);
  const glm::vec3 parked = Position(slot->ParkedPoint);
  StartRoute();
  // Each call rounds one corner and takes the points before and after it as directions. The result
  // is the start, four corners of 20 points and the parked point: 82 waypoints.
  AppendTurn(staticPath, staticPath[0], entry1, entry0);
  AppendTurn(staticPath, entry0, laneIn, entry1);
  AppendTurn(staticPath, entry1, slotIn, laneIn);
  AppendTurn(staticPath, laneIn, parked, SlotCorner(*slot));
  staticPath.push_back(parked);
  Drive();
}

void CarMovementView::LoadPathToQueue() {
  const ParkingVisualModel* parking = MarketAccess::Parking();
  if (!parking) return;
  SetPhase(Phase::TravelingToQueue);
  StartRoute();
  staticPath.push_back(Position(parking->CarSpawnPoint));
  staticPath.push_back(parking->QueueSlots[waitingInQueueIndex]->Position());
  Drive();
}

void CarMovementView::UpdateWaitingInQueue() {
  ParkingVisualModel* parking = MarketAccess::Parking();
  if (!parking || waitingInQueueIndex < 0 || waitingInQueueIndex >= static_cast<int>(parking->QueueSlots.size())) {
    return;
  }
  // Only the front car may claim a slot; the others just move up, which keeps the order of
  // arrival.
  if (waitingInQueueIndex == 0) {
    if (!parking->HasAvailableSlot()) return;
    // Freeing the place lets the car behind move up while this one drives to its slot.
    parking->QueueSlots[0]->Free();
    waitingInQueueIndex = NO_QUEUE_SLOT_INDEX;
    LoadPathToParking();
    return;
  }
  // Gaps travel backwards one place at a time: when the front car leaves, car 1 takes place 0, and
  // car 2 then finds place 1 free.
  if (!parking->QueueSlots[waitingInQueueIndex - 1]->IsUsed) NextQueueSlot();
}

void CarMovementView::NextQueueSlot() {
  ParkingVisualModel* parking = MarketAccess::Parking();
  if (!parking) return;
  // The old place is freed before the index changes. The index must be at least 1 here, as
  // UpdateWaitingInQueue ensures.
  parking->QueueSlots[waitingInQueueIndex]->Free();
  --waitingInQueueIndex;
  ParkingQueueSlot* place = parking->QueueSlots[waitingInQueueIndex];
  place->Use(this);
  // Until the car arrives it is not in the waiting phase, so Update does not move it up again
  // midway.
  SetPhase(Phase::EditPositionInQueue);
  StartRoute();
  staticPath.push_back(place->Position());
  Drive();
}

void CarMovementView::SpawnPeople() {
  SetPhase(Phase::Parked);
  // A slot is marked used from the moment it is chosen, but associated with its car only from
  // arrival until departure.
  if (ParkingSlot* slot = Slot()) slot->_associateWithCar = true;
  if (ParkingVisualModel* parking = MarketAccess::Parking()) parking->UsageDisplayRefresh();
  engine().routines().Start(LetCustomerOut(), &gameObject());
}

engine::Routine CarMovementView::LetCustomerOut() {
  co_await engine::Wait(kCustomerGetsOutAfterSeconds);
  // Looked up after the wait, so that a lot rebuilt during that second supplies its current slot.
  const ParkingSlot* slot = Slot();
  const glm::vec3 at = slot ? Position(slot->WalkPoint) : transform().position();
  engine::SceneObject* customer = engine().scene().Instantiate(peopleTemplate, at, glm::quat(1, 0, 0, 0));
  PeopleView* view = customer ? customer->GetComponent<PeopleView>() : nullptr;
  if (!view || !view->peopleController) {
    // Without a customer the car would stay forever: it leaves at once.
    engine::Log::Error("The customer template \"" + peopleTemplate + "\" did not give a customer; the car leaves");
    if (customer) engine().scene().Destroy(customer);
    ExitTheParking();
    co_return;
  }
  // Stored before Initialize receives the car, so Customer() already answers if it is asked from
  // there.
  _customer = engine::ObjectRef(customer);
  _customerView = view;
  view->Initialize(*this);
  if (MarketAgents* agents = MarketAccess::Agents()) agents->AddCustomer(view->peopleController);
}

void CarMovementView::SetBackingOut(bool backingOut) {
  // The follower faces the car along its route; mirrored, it shows reversing.
  transform().SetLocalScale(backingOut ? glm::vec3(1, 1, -1) : glm::vec3(1, 1, 1));
}

void CarMovementView::ExitTheParking() {
  ParkingSlot* slot = Slot();
  ParkingLane* lane = Lane();
  if (slot) slot->_associateWithCar = false;
  if (ParkingVisualModel* parking = MarketAccess::Parking()) parking->UsageDisplayRefresh();
  SetPhase(Phase::ExitParking);
  StartRoute();
  // The route backs round the slot's corner towards the lane's entrance and stops where the curve
  // ends, up to 1 unit from the corner; GoToExit continues from there.
  if (slot && lane) AppendTurn(staticPath, Position(slot->ParkedPoint), Position(lane->InPoint), SlotCorner(*slot));
  SetBackingOut(true);
  Drive();
  // Freed now: a waiting car may head for it while this one backs out.
  if (lane && slot) lane->FreeSlot(slot);
}

void CarMovementView::GoToExit() {
  const ParkingVisualModel* parking = MarketAccess::Parking();
  SetPhase(Phase::Exit);
  StartRoute();
  // ExitTheParking freed the slot but left the indices in place, so the anchors can still be found
  // here.
  const ParkingLane* lane = Lane();
  const ParkingSlot* slot = Slot();
  if (parking && lane && slot) {
    const glm::vec3 laneOut = Position(lane->OutPoint);
    const glm::vec3 exit0 = Position(parking->ExitPath[0]);
    const glm::vec3 exit1 = Position(parking->ExitPath[1]);
    const glm::vec3 away = exit1 + kDriveAwayOffset;
    // The corners are the lane's end and the two exit points. The slot's aisle point serves as a
    // direction only and is not a waypoint itself.
    AppendTurn(staticPath, Position(slot->InPoint), exit0, laneOut);
    AppendTurn(staticPath, laneOut, exit1, exit0);
    AppendTurn(staticPath, exit0, away, exit1);
    staticPath.push_back(away);
  }
  Drive();
}

void CarMovementView::ForceToPark() {
  ParkingSlot* slot = Slot();
  ParkingLane* lane = Lane();
  if (!slot || !lane) {
    engine::Log::Error("A parked car found no slot " + std::to_string(slotParkingIndex) + " in lane " +
                       std::to_string(laneParkingIndex) + " of the new parking lot; it stays where it is");
    return;
  }
  // The old route is dropped first, since it was built from the earlier lot's anchors.
  _moveController->Stop();
  const glm::vec3 parked = Position(slot->ParkedPoint);
  // The sign depends on which side of the aisle the slot lies: parked x 14 with aisle x 10 gives
  // 90 degrees, parked x 6 gives -90.
  const float yaw = parked.x > Position(slot->InPoint).x ? 90.0f : -90.0f;
  transform().SetPositionAndRotation(parked, glm::angleAxis(glm::radians(yaw), glm::vec3(0, 1, 0)));
  SetBackingOut(false);
  SetPhase(Phase::Parked);
  // The slot objects are looked up in the current lot, so the car has to mark its slot there
  // again.
  lane->UseSlot(slot);
  slot->_associateWithCar = true;
  if (ParkingVisualModel* parking = MarketAccess::Parking()) parking->UsageDisplayRefresh();
}

void CarMovementView::FreeParkingSlot() {
  if (ParkingLane* lane = Lane()) lane->FreeSlot(Slot());
}

void CarMovementView::DestroyCar() {
  // Frees no slot or queue place. A car that drove out has already given back its slot in
  // ExitTheParking.
  if (MarketAgents* agents = MarketAccess::Agents()) agents->RemoveCar(_carController);
  _moveController->Stop();
  engine().scene().Destroy(&gameObject());
}

}  // namespace agents
