#pragma once

#include <functional>
#include <vector>

#include <glm/glm.hpp>

#include "engine/Component.h"

namespace engine {
class PathFollower;
}

namespace agents {

class ParkingVisualModel;

// The VIP car's two fixed routes over the lot's anchors: in by the road and
// the west driveway to its own spot by the north aisle, and out past the
// east driveway and away along the road. It drives with the path follower
// on its object.
class CarVipMovement : public engine::Component {
 public:
  using Action = std::function<void()>;

  // Element 0 is where the car stands.
  static std::vector<glm::vec3> ArrivalRoute(const glm::vec3& car, const ParkingVisualModel& parking);
  static std::vector<glm::vec3> LeavingRoute(const glm::vec3& car, const ParkingVisualModel& parking);

  void Awake() override;

  // Follows the route; `atEnd` runs at its last waypoint.
  void Drive(std::vector<glm::vec3> route, Action atEnd);

  engine::PathFollower* _moveController = nullptr;
  // The current route; element 0 is where the car stood when it was built.
  std::vector<glm::vec3> staticPath;
};

}  // namespace agents
