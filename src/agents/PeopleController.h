#pragma once

#include <vector>

#include "economy/QueuedCustomer.h"
#include "engine/Component.h"

namespace engine {
class ParticleEffect;
class SceneObject;
}  // namespace engine

namespace agents {

class PeopleView;

// A customer: its status, the money it carries, its look, its animation and
// its effects. Its walking is the job of the PeopleView on the same object.
class PeopleController : public engine::Component, public economy::QueuedCustomer {
 public:
  // The order and values are fixed: shops and lanes test them. SHOPPING and
  // CHECKOUT are declared and never entered.
  enum class eStatus {
    STOP = 0,
    WAY_TO_MARKET = 1,
    WAY_TO_SHOP_QUEUE = 2,
    EDITTING_POS_IN_QUEUE = 3,
    WAITING_IN_QUEUE_SHOP = 4,
    SHOPPING = 5,
    WAY_TO_CHECKOUT_QUEUE = 6,
    WAITING_IN_CHECKOUT_QUEUE = 7,
    EDITTING_POS_IN_CHECKOUT_QUEUE = 8,
    CHECKOUT = 9,
    WAY_TO_PARKING = 10,
  };

  // Idle, with one of its looks (the children of "peopleMesh") chosen at
  // random.
  void Awake() override;
  // Walks while it goes somewhere, stands while it waits in a queue.
  void Update(float deltaTime) override;

  // What the shop and lane queues see; the moves go to the PeopleView,
  // and do nothing for a customer that has none.
  engine::Transform& QueueTransform() const override { return transform(); }
  double AccumulatedCash() const override { return accumulatedCash; }
  // Adds the value of a purchase to the cash carried.
  void AddValue(double value) override { accumulatedCash += value; }
  bool IsInShopQueue() const override;
  bool IsWaitingInShopQueue() const override;
  bool IsInCheckoutQueue() const override;
  bool IsWaitingInCheckoutQueue() const override;
  int ShopStep() const override;
  void SetShopStep(int step) override;
  void StandInShopQueue() override;
  void GoToNextInQueue() override;
  void SearchPathToQueueShop() override;
  void SearchPathToQueueCheckout() override;
  void StandInCheckoutQueue() override;
  void GoToNextInQueueCheckout() override;
  void GoToExit() override;
  // The payment effect at the checkout.
  void PayFX() override;
  // No room at the next shop.
  void AngryFX();
  void AnimationIdle() { _walk = false; }
  void AnimationWalk() { _walk = true; }
  // The animator's "Walk" parameter.
  bool IsWalking() const { return _walk; }
  // The look switched on.
  int LookIndex() const { return _lookIndex; }

  std::vector<engine::SceneObject*> peopleMeshAsset;
  double accumulatedCash = 0;
  eStatus status = eStatus::STOP;
  PeopleView* peopleView = nullptr;

 private:
  engine::ParticleEffect* Effect(const char* childName, const char* effectName);
  void ChooseLook();

  bool _walk = false;
  int _lookIndex = -1;
};

}  // namespace agents
