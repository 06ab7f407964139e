#pragma once

#include "engine/Component.h"

namespace agents {

class CarMovementView;

// A place where a car waits when every parking slot is taken; place 0 is
// the front.
class ParkingQueueSlot : public engine::Component {
 public:
  void Use(CarMovementView* car) {
    IsUsed = true;
    Car = car;
  }
  void Free() {
    IsUsed = false;
    Car = nullptr;
  }

  bool IsUsed = false;
  int Index = 0;
  CarMovementView* Car = nullptr;
};

}  // namespace agents
