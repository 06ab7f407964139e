#include "input/MathUtil.h"

#include "engine/Camera.h"

namespace input {

glm::vec3 MathUtil::GetPointInPlane(const engine::Camera& camera, glm::vec2 screenPoint, const engine::Plane& plane) {
  const engine::Ray ray = camera.ScreenPointToRay(screenPoint);
  const float height = plane.normal.y * plane.distance;
  // A ray level with the ground never reaches it; the point below the
  // ray's start keeps every caller finite.
  if (ray.direction.y == 0.0f) return {ray.origin.x, height, ray.origin.z};
  return ray.origin - ((ray.origin.y - height) / ray.direction.y) * ray.direction;
}

}  // namespace input
