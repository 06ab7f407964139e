#pragma once

#include "engine/Component.h"

namespace agents {

// A customer car: its look and its creation.
class CarController : public engine::Component {
 public:
  // The car drives in with its customer.
  void CreateNormalCarView();

  bool created = false;
};

}  // namespace agents
