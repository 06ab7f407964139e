#pragma once

namespace agents {

// Moments of the customers that the first-run hints follow; the interface
// implements it and the market's agents hold it while it lives.
class CustomerMilestones {
 public:
  virtual ~CustomerMilestones() = default;
  // A customer has got out of its car and starts its walk into the market.
  virtual void CustomerWalksIntoMarket() = 0;
  // A customer has a place in a checkout lane's queue and walks to it.
  virtual void CustomerJoinsCheckoutQueue() = 0;
};

}  // namespace agents
