/*
 * Builds the VIP car's two routes from the lot's anchor points and hands them to the path
 * follower. The route builders are static and depend on their arguments alone; Drive needs the
 * follower that Awake finds or adds.
 */
#include "agents/CarVipMovement.h"

#include "agents/ParkingVisualModel.h"
#include "engine/PathFollower.h"
#include "engine/SceneObject.h"

namespace agents {
namespace {

glm::vec3 PointAt(const engine::Transform* t) { return t ? t->position() : glm::vec3(0.0f); }
glm::vec3 Path(const std::vector<engine::Transform*>& path, size_t i) {
  // A missing anchor becomes the origin instead of shortening the route: arrival keeps six points
  // and leaving seven.
  return i < path.size() ? PointAt(path[i]) : glm::vec3(0.0f);
}

// Far enough down the road to be off screen.
constexpr float kDriveAway = 100.0f;

}  // namespace

std::vector<glm::vec3> CarVipMovement::ArrivalRoute(const glm::vec3& car, const ParkingVisualModel& parking) {
  const glm::vec3 north(0.0f, 0.0f, 2.5f);
  const glm::vec3 vip = PointAt(parking.VipPoint);
  // The last two points differ by 0.2 in x alone, so the car ends its drive heading along +x.
  return {car,
          PointAt(parking.CarSpawnPoint) + north,
          Path(parking.EntryPath, 0) + north,
          Path(parking.EntryPath, 1),
          vip - glm::vec3(3.8f, 0.0f, 2.2f),
          vip - glm::vec3(3.6f, 0.0f, 2.2f)};
}

std::vector<glm::vec3> CarVipMovement::LeavingRoute(const glm::vec3& car, const ParkingVisualModel& parking) {
  const glm::vec3 vip = PointAt(parking.VipPoint);
  const glm::vec3 exit0 = Path(parking.ExitPath, 0);
  const glm::vec3 exit1 = Path(parking.ExitPath, 1);
  // The fourth point joins the spot's x plus 2 to the exit's z, which makes the turn square: spot
  // (10, 0, 20) and exit z 4 give (12, 0, 4).
  return {car,   vip,   vip + glm::vec3(2.0f, 0.0f, 0.0f),        glm::vec3(vip.x + 2.0f, vip.y, exit0.z),
          exit0, exit1, exit1 + glm::vec3(kDriveAway, 0.0f, 0.0f)};
}

void CarVipMovement::Awake() {
  _moveController = gameObject().GetComponent<engine::PathFollower>();
  if (!_moveController) _moveController = &gameObject().AddComponent<engine::PathFollower>();
  _moveController->speed = gameObject().props.value("speed", _moveController->speed);
}

void CarVipMovement::Drive(std::vector<glm::vec3> route, Action atEnd) {
  staticPath = std::move(route);
  _moveController->SetPath(staticPath);
  // The route must not be empty, or the index would be -1.
  _moveController->OnWaypoint(static_cast<int>(staticPath.size()) - 1, std::move(atEnd));
}

}  // namespace agents
