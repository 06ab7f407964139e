#pragma once

#include "engine/Component.h"

namespace agents {

// A customer: what it carries and how it looks and reacts.
class PeopleController : public engine::Component {
 public:
  // Adds the value of a purchase to the cash carried.
  void AddValue(double value) { accumulatedCash += value; }
  // The payment effect at the checkout.
  void PayFX();

  double accumulatedCash = 0;
  int payments = 0;
};

}  // namespace agents
