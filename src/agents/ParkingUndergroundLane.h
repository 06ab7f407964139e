#pragma once

#include <vector>

#include "engine/Component.h"

namespace agents {

// An underground lane a parking template may hold: scene data only, no
// behaviour of its own.
class ParkingUndergroundLane : public engine::Component {
 public:
  int Capacity = 0;
  std::vector<engine::Transform*> EntryPath;
  std::vector<engine::Transform*> ExitPath;
  std::vector<engine::Transform*> Walkway;
  std::vector<bool> _isCarParked;
  std::vector<bool> _isReserved;
};

}  // namespace agents
