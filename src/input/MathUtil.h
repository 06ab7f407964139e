#pragma once

#include <glm/glm.hpp>

#include "engine/Plane.h"

namespace engine {
class Camera;
}

namespace input {

class MathUtil {
 public:
  // The ground point under a screen point (pixels): where the camera's ray
  // through it reaches the height normal.y × distance of `plane`.
  static glm::vec3 GetPointInPlane(const engine::Camera& camera, glm::vec2 screenPoint, const engine::Plane& plane);
};

}  // namespace input
