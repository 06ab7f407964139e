/*
 * Runs a customer's visit as a state machine: Walk sets a status, the last waypoint calls
 * OnRouteEnd, and the status picks the next step. Steps that need a route go through RequestPath,
 * and the method that gets the answer checks the shop or lane again before joining its queue. Once
 * queued, the customer stands until the shop or lane sends it on. When no lane has room it joins
 * the shared checkout waiting line, if the building has the area for it, and Update then keeps its
 * place there. The status lives in the PeopleController, so the visit needs both components.
 */
#include "agents/PeopleView.h"

#include <algorithm>

#include "agents/CarMovementView.h"
#include "agents/CheckoutWaitingLine.h"
#include "agents/CustomerMilestones.h"
#include "agents/MarketAccess.h"
#include "agents/MarketAgents.h"
#include "agents/MarketVisualModel.h"
#include "agents/ParkingLane.h"
#include "agents/ParkingLaneWalkway.h"
#include "agents/ParkingSlot.h"
#include "economy/CheckoutModel.h"
#include "economy/EmployeeController.h"
#include "economy/GeneratorModel.h"
#include "economy/MarketView.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/PathFollower.h"

namespace agents {

void PeopleView::Awake() {
  if (!peopleController) peopleController = gameObject().GetComponent<PeopleController>();
  if (peopleController) peopleController->peopleView = this;
  _moveController = gameObject().GetComponent<engine::PathFollower>();
  if (!_moveController) _moveController = &gameObject().AddComponent<engine::PathFollower>();
  // The follower's own speed is the default when the object has no "speed" prop.
  _moveController->speed = gameObject().props.value("speed", _moveController->speed);
}

void PeopleView::Start() {
  if (const MarketAgents* agents = MarketAccess::Agents()) {
    // The bonus is a fraction: 0.2 turns a speed of 2 into 2.4. It multiplies the speed set in
    // Awake, so running it again would add the bonus twice.
    _moveController->speed *= 1.0f + agents->ClientSpeedBonus();
  }
}

void PeopleView::Update(float) {
  KeepPlaceInWaitingLine();
  WatchProgress();
}

void PeopleView::OnDestroy() {
  // A customer destroyed while lined up must give up its place, or those behind it could not
  // become first.
  if (CheckoutWaitingLine* line = MarketAccess::WaitingLine()) line->Leave(*this);
}

void PeopleView::WatchProgress() {
  // Waiting in line for a lane is where the customer should be, however long it takes.
  if (InWaitingLine()) _progress.Touch(engine().time());
  // Frames without a stall to report end here. A stall is logged and counted, but nothing here
  // moves the customer on.
  if (!_progress.Observe(engine().time(), transform().position(), static_cast<int>(Status()))) return;
  engine::Log::Warning("Customer \"" + gameObject().name + "\" made no progress for 60 s in status " +
                       std::to_string(static_cast<int>(Status())));
  if (MarketAgents* agents = MarketAccess::Agents()) ++agents->statistics.agentsStuck;
}

PeopleView::eStatus PeopleView::Status() const { return peopleController ? peopleController->status : eStatus::STOP; }

void PeopleView::SetStatus(eStatus status) {
  if (peopleController) peopleController->status = status;
}

void PeopleView::OnRouteEnd() {
  // The status names the walk that has just ended, so each walk needs the status that leads to its
  // follow-up.
  switch (Status()) {
    case eStatus::WAY_TO_MARKET: SearchPathToQueueShop(); break;
    case eStatus::WAY_TO_SHOP_QUEUE:
    case eStatus::EDITTING_POS_IN_QUEUE: WaitInShopQueue(); break;
    case eStatus::WAY_TO_CHECKOUT_QUEUE:
    case eStatus::EDITTING_POS_IN_CHECKOUT_QUEUE:
      // The walk to a lane and the walk to a waiting spot share these two statuses; only
      // membership of the line tells them apart.
      if (InWaitingLine()) {
        SetStatus(eStatus::WAITING_IN_CHECKOUT_QUEUE);
      } else {
        WaitInCheckOutQueue();
      }
      break;
    case eStatus::WAY_TO_PARKING: GoInCar(); break;
    default: break;
  }
}

void PeopleView::Walk(const std::vector<glm::vec3>& points, eStatus status) {
  staticPath.clear();
  // With the current position in front, the path has at least one point and the last index below
  // is valid even when `points` is empty.
  staticPath.push_back(transform().position());
  // Customers walk on the floor.
  for (const glm::vec3& p : points) staticPath.emplace_back(p.x, 0.0f, p.z);
  _moveController->SetPath(staticPath);
  // The index belongs to the new path, so this follows SetPath. Five points plus the start make
  // six, and the callback sits on waypoint 5.
  _moveController->OnWaypoint(static_cast<int>(staticPath.size()) - 1, [this] { OnRouteEnd(); });
  SetStatus(status);
}

void PeopleView::RequestPath(const glm::vec3& target, void (PeopleView::*onComplete)(const engine::PathResult&)) {
  // Only one request is kept at a time; an older answer could otherwise start a walk for a step
  // that has been replaced.
  CancelPathRequest();
  // Kept for two uses: the completion methods compare it with where the shop or lane is now, and
  // RouteTo falls back to it.
  _requestedTarget = target;
  _pathRequest = engine().pathfinding().RequestPath(
      transform().position(), target,
      [this, onComplete](const engine::PathResult& path) {
        // Cleared before the handler runs, because the handler may make a new request whose id
        // must not be wiped.
        _pathRequest = 0;
        (this->*onComplete)(path);
      },
      &gameObject());
}

void PeopleView::CancelPathRequest() {
  if (_pathRequest) engine().pathfinding().Cancel(_pathRequest);
  _pathRequest = 0;
}

std::vector<glm::vec3> PeopleView::RouteTo(const engine::PathResult& path) const {
  if (path.found && !path.points.empty()) return path.points;
  // Off the walkable floor: straight there rather than standing still.
  return {_requestedTarget};
}

CarMovementView* PeopleView::Car() const { return _carObject ? _car : nullptr; }

glm::vec3 PeopleView::CarWalkPoint() const {
  const CarMovementView* car = Car();
  const ParkingSlot* slot = car ? car->Slot() : nullptr;
  // Without a car, a slot or a walk point, the customer's position at the time of the call is used
  // instead.
  return slot && slot->WalkPoint ? slot->WalkPoint->position() : transform().position();
}

glm::vec3 PeopleView::WalkwayPoint(int index) const {
  const CarMovementView* car = Car();
  const ParkingLane* lane = car ? car->Lane() : nullptr;
  return lane && lane->Walkway() ? lane->Walkway()->PointPosition(index) : CarWalkPoint();
}

glm::vec3 PeopleView::MarketEntrance() const {
  const MarketVisualModel* building = MarketAccess::Building();
  return building && building->exit ? building->exit->position() : transform().position();
}

economy::GeneratorModel* PeopleView::CurrentShop() const {
  const economy::MarketView* view = MarketAccess::View();
  if (!view) return nullptr;
  int built = 0;
  for (const auto& [zone, shop] : view->generatorControllers) {
    if (!shop || shop->level <= 0) continue;
    // Unbuilt shops do not use up a number. With levels 1, 0 and 2 and a `shopStep` of 1, the
    // first shop raises the count to 1, the second is skipped and the third is returned. A step
    // past the last built shop gives null.
    if (built++ == shopStep) return shop;
  }
  return nullptr;
}

economy::CheckoutModel* PeopleView::CurrentCheckout() const {
  const economy::MarketView* view = MarketAccess::View();
  // The index is -1 when there was no market view to ask, and the list is looked up afresh on each
  // call, so both bounds are tested.
  if (!view || checkoutIndex < 0) return nullptr;
  const auto& lanes = view->checkOutSystem.checkOutList;
  if (checkoutIndex >= static_cast<int>(lanes.size())) return nullptr;
  economy::CheckoutModel* lane = lanes[checkoutIndex];
  return lane && lane->level > 0 ? lane : nullptr;
}

void PeopleView::Initialize(CarMovementView& car) {
  _car = &car;
  // Set together with `_car`: Car() hands out the pointer only while this reference holds.
  _carObject = engine::ObjectRef(&car.gameObject());
  shopStep = 0;
  LoadPathToMarket();
}

void PeopleView::LoadPathToMarket() {
  // The walkway is numbered from the market outwards, so it is walked 2, 1, 0 here and 0, 1, 2 on
  // the way back.
  Walk({CarWalkPoint(), WalkwayPoint(2), WalkwayPoint(1), WalkwayPoint(0), MarketEntrance()}, eStatus::WAY_TO_MARKET);
  if (CustomerMilestones* milestones = Milestones()) milestones->CustomerWalksIntoMarket();
}

CustomerMilestones* PeopleView::Milestones() {
  MarketAgents* agents = MarketAccess::Agents();
  return agents ? agents->milestones : nullptr;
}

void PeopleView::SearchPathToQueueShop() {
  economy::GeneratorModel* shop = CurrentShop();
  const int q = shop ? shop->GetQueueIndexAvailable() : -1;
  // A queue already at its longest takes nobody, whatever it answered.
  if (q < 0 || shop->GetPeopleCountInQueue(q) > shop->MaxQueue) {
    // No built shop at this step, no queue on offer and an overlong queue all end the visit the
    // same way.
    LeaveUnpaid();
    return;
  }
  // Remembered so that the completion can tell whether the route still leads to the queue the shop
  // would offer.
  _requestedQueue = q;
  RequestPath(shop->GetCustomerPos(), &PeopleView::OnPathToQueueShopComplete);
}

void PeopleView::OnPathToQueueShopComplete(const engine::PathResult& path) {
  economy::GeneratorModel* shop = CurrentShop();
  const int q = shop ? shop->GetQueueIndexAvailable() : -1;
  // The queue the route leads to filled up or moved meanwhile: ask again.
  if (q < 0 || q != _requestedQueue || shop->GetCustomerPos() != _requestedTarget ||
      shop->GetPeopleCountInQueue(q) > shop->MaxQueue) {
    // Starts over with a fresh choice of queue; if there is none by now, that call sends the
    // customer home.
    SearchPathToQueueShop();
    return;
  }
  queueIndex = q;
  // Read before joining, so it counts the people ahead: with three in the queue it becomes 3, not
  // 4.
  orderFromQueue = shop->GetPeopleCountInQueue(q);
  // The place is taken before the walk, so customers who choose a queue meanwhile already count
  // this one.
  shop->AddPeopleToQueue(peopleController, q);
  Walk(RouteTo(path), eStatus::WAY_TO_SHOP_QUEUE);
}

void PeopleView::WaitInShopQueue() {
  economy::GeneratorModel* shop = CurrentShop();
  if (!shop) return;
  // A positive offset is the number of places to move up. EditPosInQueue walks that far, and the
  // end of that walk calls this method again until the offset is no longer positive.
  _offInQueue = shop->OffsetPositionForCustomer(*peopleController, queueIndex);
  orderFromPos = shop->GetOrderInQueue(transform().position(), queueIndex);
  if (_offInQueue > 0) {
    EditPosInQueue();
    return;
  }
  SetStatus(eStatus::WAITING_IN_QUEUE_SHOP);
  // Only the first in the queue asks for service, and only if an employee works there; the others
  // stay until they are sent forward.
  if (shop->GetFirstCustomer(queueIndex) != peopleController) return;
  if (economy::EmployeeController* employee = shop->GetEmployeeByQueueIndex(queueIndex)) {
    employee->SupportCustomer(peopleController);
  }
}

void PeopleView::EditPosInQueue() {
  const economy::GeneratorModel* shop = CurrentShop();
  if (!shop) return;
  // Forward in a shop queue means subtracting the spacing. With an offset of 2 and a spacing of
  // (0, 0, 1), a customer at z = 5 walks to z = 3.
  Walk({transform().position() - shop->offetQueuePos * static_cast<float>(_offInQueue)},
       eStatus::EDITTING_POS_IN_QUEUE);
}

void PeopleView::GoToNextInQueue() {
  const economy::GeneratorModel* shop = CurrentShop();
  if (!shop) return;
  // Goes one place whatever `_offInQueue` holds; on arrival WaitInShopQueue measures the offset
  // again.
  Walk({transform().position() - shop->offetQueuePos}, eStatus::EDITTING_POS_IN_QUEUE);
}

void PeopleView::StandInShopQueue() {
  const economy::GeneratorModel* shop = CurrentShop();
  if (!shop) return;
  // The walk has to end first, or the follower would carry the customer off the spot it is given
  // below.
  _moveController->Stop();
  staticPath.clear();
  shop->SetPeoplePos(*peopleController, queueIndex);
  // Called directly, because the stopped walk will not reach its last waypoint.
  WaitInShopQueue();
}

void PeopleView::SearchPathToQueueCheckout() {
  const economy::MarketView* view = MarketAccess::View();
  // Chosen anew on each call; CurrentCheckout and the completion method then work on this lane.
  checkoutIndex = view ? view->checkOutSystem.GetCheckoutIndex() : -1;
  const economy::CheckoutModel* lane = CurrentCheckout();
  const bool laneHasRoom = lane && lane->GetQueueIndex() >= 0;
  CheckoutWaitingLine* line = WaitingLine();
  if (!line) {
    if (laneHasRoom) {
      RequestPath(lane->GetCustomerPos(), &PeopleView::OnPathToQueueCheckoutComplete);
    } else {
      // No lane has room and nowhere to line up: wait here and ask again shortly.
      engine().routines().Start(AskCheckoutAgainLater(), &gameObject());
    }
    return;
  }
  // First come first served: only the first of the line, or a newcomer
  // when nobody waits, may go to a lane.
  const bool itsTurn = line->empty() || line->PlaceOf(*this) == 0;
  if (laneHasRoom && itsTurn) {
    RequestPath(lane->GetCustomerPos(), &PeopleView::OnPathToQueueCheckoutComplete);
    return;
  }
  // A customer already in the line keeps its place and does nothing here; once it is first and
  // standing, KeepPlaceInWaitingLine asks again.
  if (!line->Contains(*this)) JoinWaitingLine(*line);
}

engine::Routine PeopleView::AskCheckoutAgainLater() {
  // SearchPathToQueueCheckout starts this routine again while no lane has room, so the wait spaces
  // the questions half a second apart.
  co_await engine::Wait(kAskCheckoutAgainSeconds);
  SearchPathToQueueCheckout();
}

void PeopleView::OnPathToQueueCheckoutComplete(const engine::PathResult& path) {
  economy::CheckoutModel* lane = CurrentCheckout();
  // The lane the route leads to filled up or moved meanwhile: ask again.
  if (!lane || lane->GetQueueIndex() < 0 || lane->GetCustomerPos() != _requestedTarget) {
    SearchPathToQueueCheckout();
    return;
  }
  // Out of the waiting line only now, so that nobody takes the lane meanwhile.
  if (CheckoutWaitingLine* line = MarketAccess::WaitingLine()) line->Leave(*this);
  lane->AddPeopleToQueue(peopleController);
  // Must come after leaving the line: while the customer is still a member, OnRouteEnd would take
  // the end of this walk for the arrival at a waiting spot and not call WaitInCheckOutQueue.
  Walk(RouteTo(path), eStatus::WAY_TO_CHECKOUT_QUEUE);
  if (CustomerMilestones* milestones = Milestones()) milestones->CustomerJoinsCheckoutQueue();
}

bool PeopleView::InWaitingLine() const {
  const CheckoutWaitingLine* line = MarketAccess::WaitingLine();
  return line && line->Contains(*this);
}

CheckoutWaitingLine* PeopleView::WaitingLine() const {
  const MarketVisualModel* building = MarketAccess::Building();
  return building && building->checkoutWaitZone ? MarketAccess::WaitingLine() : nullptr;
}

glm::vec3 PeopleView::WaitingSpot(int place) const {
  // Needs a building with a waiting area, as neither pointer is tested. Callers get here only
  // after WaitingLine() gave a line, which proves both.
  return CheckoutWaitingLine::PlacePosition(*MarketAccess::Building()->checkoutWaitZone, place);
}

void PeopleView::JoinWaitingLine(CheckoutWaitingLine& line) {
  // Joining comes first, since the spot is worked out from the place the line gives.
  line.Join(*this);
  _waitingSpot = WaitingSpot(line.PlaceOf(*this));
  RequestPath(_waitingSpot, &PeopleView::OnPathToWaitingLineComplete);
}

void PeopleView::OnPathToWaitingLineComplete(const engine::PathResult& path) {
  Walk(RouteTo(path), eStatus::WAY_TO_CHECKOUT_QUEUE);
}

void PeopleView::KeepPlaceInWaitingLine() {
  const CheckoutWaitingLine* line = WaitingLine();
  const int place = line ? line->PlaceOf(*this) : -1;
  if (place < 0) return;
  const glm::vec3 spot = WaitingSpot(place);
  // An exact comparison will do: the same place and area give the same spot, so a difference means
  // that one of them changed.
  if (spot != _waitingSpot) {
    WalkToWaitingSpot(spot);
    return;
  }
  // The first of the line asks for a lane while it stands at the front;
  // one already on its way to a lane waits for its route.
  if (place == 0 && Status() == eStatus::WAITING_IN_CHECKOUT_QUEUE && !_pathRequest) SearchPathToQueueCheckout();
}

void PeopleView::WalkToWaitingSpot(const glm::vec3& spot) {
  // Recorded before the move starts, so that the next frame does not order the same move again.
  _waitingSpot = spot;
  // With any other status the customer may still be away from the area, where a straight line
  // could cross what the path finder goes around.
  const bool inTheArea =
      Status() == eStatus::WAITING_IN_CHECKOUT_QUEUE || Status() == eStatus::EDITTING_POS_IN_CHECKOUT_QUEUE;
  if (inTheArea) {
    // The place ahead is next to it: one step, no route needed.
    Walk({spot}, eStatus::EDITTING_POS_IN_CHECKOUT_QUEUE);
  } else {
    RequestPath(spot, &PeopleView::OnPathToWaitingLineComplete);
  }
}

void PeopleView::WaitInCheckOutQueue() {
  economy::CheckoutModel* lane = CurrentCheckout();
  if (!lane) return;
  _offInQueue = lane->OffsetPositionForCustomer(*peopleController, queueIndex);
  orderFromPos = lane->GetOrderInQueue(transform().position());
  const auto& queue = lane->_queue;
  // Counts from 0: the third of four gets 2. A customer that is not in the queue gets the queue's
  // size, 4 here.
  orderFromQueue = static_cast<int>(std::find(queue.begin(), queue.end(), peopleController) - queue.begin());
  if (_offInQueue > 0) {
    EditPosInCheckoutQueue();
    return;
  }
  SetStatus(eStatus::WAITING_IN_CHECKOUT_QUEUE);
  // A lane serves its first customer itself, where a shop goes through an employee.
  if (lane->GetFirstCustomer() == peopleController) lane->SupportCustomer(peopleController);
}

void PeopleView::EditPosInCheckoutQueue() {
  const economy::CheckoutModel* lane = CurrentCheckout();
  if (!lane) return;
  // Lanes add their spacing where shops subtract theirs: with an offset of 2 and a spacing of (1,
  // 0, 0), x = 3 becomes x = 5.
  Walk({transform().position() + lane->offsetQueuePos * static_cast<float>(_offInQueue)},
       eStatus::EDITTING_POS_IN_CHECKOUT_QUEUE);
}

void PeopleView::GoToNextInQueueCheckout() {
  const economy::CheckoutModel* lane = CurrentCheckout();
  if (!lane) return;
  Walk({transform().position() + lane->offsetQueuePos}, eStatus::EDITTING_POS_IN_CHECKOUT_QUEUE);
}

void PeopleView::StandInCheckoutQueue() {
  const economy::CheckoutModel* lane = CurrentCheckout();
  if (!lane) return;
  _moveController->Stop();
  staticPath.clear();
  lane->SetPeoplePos(*peopleController);
  WaitInCheckOutQueue();
}

void PeopleView::GoToExit() { SearchPathToExit(); }

void PeopleView::SearchPathToExit() { RequestPath(MarketEntrance(), &PeopleView::OnPathToExitComplete); }

void PeopleView::OnPathToExitComplete(const engine::PathResult& path) {
  std::vector<glm::vec3> points = RouteTo(path);
  // The route found ends at the entrance; from there on fixed points lead over the walkway to the
  // car.
  points.push_back(WalkwayPoint(0));
  points.push_back(WalkwayPoint(1));
  points.push_back(WalkwayPoint(2));
  points.push_back(CarWalkPoint());
  Walk(points, eStatus::WAY_TO_PARKING);
}

void PeopleView::LeaveUnpaid() {
  if (peopleController) peopleController->AngryFX();
  // Counts a customer once however often it is turned away; the effect and the walk home come with
  // each call.
  if (!_leftUnpaid) {
    _leftUnpaid = true;
    if (MarketAgents* agents = MarketAccess::Agents()) ++agents->statistics.customersUnpaid;
  }
  SearchPathToExit();
}

void PeopleView::GoInCar() {
  // Route request and walk end first, so that neither calls back into a customer that is about to
  // go.
  CancelPathRequest();
  _moveController->Stop();
  if (CarMovementView* car = Car()) car->ExitTheParking();
  if (MarketAgents* agents = MarketAccess::Agents()) agents->RemoveCustomer(peopleController);
  // Last, because the steps above still use this object and its members.
  engine().scene().Destroy(&gameObject());
}

void PeopleView::ForceToReturnCar() {
  CancelPathRequest();
  _moveController->Stop();
  staticPath.clear();
  // Comes before the switch, because LoadPathToMarket starts its walk from the current position.
  transform().SetPosition(CarWalkPoint());
  switch (Status()) {
    // It now stands at its car, so the rest of the walk is skipped and it gets in.
    case eStatus::WAY_TO_PARKING: GoInCar(); break;
    case eStatus::WAY_TO_MARKET: LoadPathToMarket(); break;
    default: break;
  }
}

}  // namespace agents
