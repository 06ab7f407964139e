#pragma once

#include <glm/glm.hpp>

#include "engine/Component.h"

namespace agents {

class CarMovementView;

// A place where a car waits when every parking slot is taken; place 0 is
// the front. Its position is its own scene position.
class ParkingQueueSlot : public engine::Component {
 public:
  // Its place among its siblings, until the lot numbers it.
  void Awake() override;

  void Use(CarMovementView* car) {
    IsUsed = true;
    Car = car;
  }
  void Free() {
    IsUsed = false;
    Car = nullptr;
  }
  glm::vec3 Position() const;
  engine::Transform* waitPos() const { return &transform(); }

  bool IsUsed = false;
  int Index = 0;
  CarMovementView* Car = nullptr;
};

}  // namespace agents
