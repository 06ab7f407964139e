#pragma once

#include <glm/glm.hpp>

#include "economy/GeneratorControllerBase.h"

namespace agents {

class ParkingVisualModel;

// The parking lot's zone controller: where new cars appear.
class ParkingController : public economy::GeneratorControllerBase {
 public:
  // The spawn point of the lot on the same object; the origin without one.
  glm::vec3 CarSpawnPoint() const;
};

}  // namespace agents
