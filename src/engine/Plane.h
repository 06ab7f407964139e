#pragma once

#include <glm/glm.hpp>
#include <optional>

#include "engine/Ray.h"

namespace engine {

// The points p with dot(normal, p) = distance: with the normal (0, 1, 0)
// it is the horizontal plane at height `distance`.
struct Plane {
  glm::vec3 normal{0.0f, 1.0f, 0.0f};
  float distance = 0.0f;

  // How far along the ray it meets the plane, if it does going forwards.
  std::optional<float> Raycast(const Ray& ray) const {
    const float facing = glm::dot(normal, ray.direction);
    if (facing == 0.0f) return std::nullopt;
    const float enter = (distance - glm::dot(normal, ray.origin)) / facing;
    if (enter < 0.0f) return std::nullopt;
    return enter;
  }
};

}  // namespace engine
