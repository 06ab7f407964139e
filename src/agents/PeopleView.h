#pragma once

#include <vector>

#include <glm/glm.hpp>

#include "agents/AgentProgress.h"
#include "agents/PeopleController.h"
#include "engine/Component.h"
#include "engine/PathFinder.h"
#include "engine/Routine.h"
#include "engine/SceneObject.h"

namespace engine {
class PathFollower;
}

namespace economy {
class CheckoutModel;
class GeneratorModel;
}  // namespace economy

namespace agents {

class CarMovementView;
class CustomerMilestones;
class CheckoutWaitingLine;

// A customer's movement: its route, its place in queues and the steps of
// its visit, from its car through every built shop and a checkout lane back
// to its car. Walks go along waypoints with the path follower on its
// object; routes inside the market come from the path-finding service.
// Shops and lanes send the customer on through the virtual operations,
// which tests may stand in for.
class PeopleView : public engine::Component {
 public:
  using eStatus = PeopleController::eStatus;
  // How long a customer waits before asking again for a checkout lane
  // when none has room and the building has no checkout waiting area.
  static constexpr double kAskCheckoutAgainSeconds = 0.5;

  void Awake() override;
  // The walking speed gets the clients' speed research, once.
  void Start() override;
  void Update(float deltaTime) override;
  void OnDestroy() override;

  // From its car's slot to the market.
  void Initialize(CarMovementView& car);
  void LoadPathToMarket();
  // Walks to the end of a queue of the shop at `shopStep`, or home angry
  // when the shop has no room.
  virtual void SearchPathToQueueShop();
  void OnPathToQueueShopComplete(const engine::PathResult& path);
  void WaitInShopQueue();
  void EditPosInQueue();
  // Steps one place forward in a shop queue.
  virtual void GoToNextInQueue();
  // Stands on its spot of the shop queue at once (after the building changed).
  virtual void StandInShopQueue();
  // Walks to the end of the queue of the lane the checkouts choose; when no
  // lane has room, or others wait for one already, it joins the checkout
  // waiting line instead.
  virtual void SearchPathToQueueCheckout();
  void OnPathToQueueCheckoutComplete(const engine::PathResult& path);
  void WaitInCheckOutQueue();
  void EditPosInCheckoutQueue();
  // Steps one place forward in a checkout queue.
  virtual void GoToNextInQueueCheckout();
  // Stands on its spot of the checkout queue at once.
  virtual void StandInCheckoutQueue();
  // Leaves the market towards its car.
  virtual void GoToExit();
  void SearchPathToExit();
  void OnPathToExitComplete(const engine::PathResult& path);
  // Gets into its car, which leaves; the customer is gone.
  void GoInCar();
  // Back to its car's slot after the parking lot was rebuilt.
  virtual void ForceToReturnCar();

  // The shop it visits now: the built shop number `shopStep` in the
  // market's list order; null when there is none.
  economy::GeneratorModel* CurrentShop() const;
  economy::CheckoutModel* CurrentCheckout() const;
  const AgentProgress& progress() const { return _progress; }
  // Waits in the checkout waiting line.
  bool InWaitingLine() const;
  // Sent home without paying.
  bool leftUnpaid() const { return _leftUnpaid; }

  PeopleController* peopleController = nullptr;
  CarMovementView* _car = nullptr;
  // The current route; element 0 is where the customer stood when it was built.
  std::vector<glm::vec3> staticPath;
  engine::PathFollower* _moveController = nullptr;
  int queueIndex = 0;
  int checkoutIndex = 0;
  int _offInQueue = 0;
  int orderFromPos = 0;
  int orderFromQueue = 0;
  int shopStep = 0;

 private:
  static CustomerMilestones* Milestones();
  void SetStatus(eStatus status);
  eStatus Status() const;
  // The end of every walk leads here; what follows depends on the status.
  void OnRouteEnd();
  void Walk(const std::vector<glm::vec3>& points, eStatus status);
  void RequestPath(const glm::vec3& target, void (PeopleView::*onComplete)(const engine::PathResult&));
  void CancelPathRequest();
  // The found route, or the target itself when none was found.
  std::vector<glm::vec3> RouteTo(const engine::PathResult& path) const;
  glm::vec3 WalkwayPoint(int index) const;
  glm::vec3 CarWalkPoint() const;
  glm::vec3 MarketEntrance() const;
  void LeaveUnpaid();
  CarMovementView* Car() const;
  void WatchProgress();
  engine::Routine AskCheckoutAgainLater();
  // The line of the building's checkout waiting area; null when the
  // building has none.
  CheckoutWaitingLine* WaitingLine() const;
  glm::vec3 WaitingSpot(int place) const;
  void JoinWaitingLine(CheckoutWaitingLine& line);
  void OnPathToWaitingLineComplete(const engine::PathResult& path);
  // Once a frame while in the line: moves up when the place ahead frees,
  // and the first of the line goes to a lane once one has room.
  void KeepPlaceInWaitingLine();
  void WalkToWaitingSpot(const glm::vec3& spot);

  engine::PathFinder::RequestId _pathRequest = 0;
  glm::vec3 _requestedTarget{0.0f};
  int _requestedQueue = -1;
  // The place of the waiting line it stands on or walks to.
  glm::vec3 _waitingSpot{0.0f};
  bool _leftUnpaid = false;
  // Knows when the car is gone, so `_car` is never followed after that.
  engine::ObjectRef _carObject;
  AgentProgress _progress;
};

}  // namespace agents
