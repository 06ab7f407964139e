#pragma once

namespace engine {
class Transform;
}

namespace economy {

// A customer as the shop and lane queues see it. The customers themselves
// live above the economy; they implement this so that a queue can place
// them, pay them their purchases and send them on.
class QueuedCustomer {
 public:
  virtual ~QueuedCustomer() = default;

  virtual engine::Transform& QueueTransform() const = 0;
  // The value of everything bought so far, paid at the checkout.
  virtual double AccumulatedCash() const = 0;
  // A shop's employee has served this customer: adds the sale's value.
  virtual void AddValue(double value) = 0;

  // In a shop queue: walking to it, moving up in it, or waiting in it.
  virtual bool IsInShopQueue() const = 0;
  virtual bool IsWaitingInShopQueue() const = 0;
  // The same for a checkout lane's queue.
  virtual bool IsInCheckoutQueue() const = 0;
  virtual bool IsWaitingInCheckoutQueue() const = 0;

  // How many built shops the customer has been served at, less one.
  virtual int ShopStep() const = 0;
  virtual void SetShopStep(int step) = 0;

  // Where a queue sends a customer next.
  virtual void StandInShopQueue() = 0;
  virtual void GoToNextInQueue() = 0;
  virtual void SearchPathToQueueShop() = 0;
  virtual void SearchPathToQueueCheckout() = 0;
  virtual void StandInCheckoutQueue() = 0;
  virtual void GoToNextInQueueCheckout() = 0;
  virtual void GoToExit() = 0;
  // The payment effect at the checkout.
  virtual void PayFX() = 0;
};

}  // namespace economy
