#pragma once

#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "engine/Ray.h"

namespace engine {

class Scene;
class SceneObject;

// The layers a ray cast may hit, by name; empty hits every layer.
struct LayerMask {
  std::vector<std::string> layers;

  static LayerMask Only(std::string layer) { return LayerMask{{std::move(layer)}}; }
  bool Contains(const std::string& layer) const;
};

struct RaycastHit {
  SceneObject* object = nullptr;
  glm::vec3 point{0.0f};
  float distance = 0.0f;
};

// Ray casts against the box colliders of active scene objects (each box in
// its object's local space, so it turns and scales with the object).
class Raycast {
 public:
  static constexpr float kUnlimited = std::numeric_limits<float>::max();

  // The nearest hit within `maxDistance`, if any.
  static std::optional<RaycastHit> First(const Scene& scene, const Ray& ray, float maxDistance = kUnlimited,
                                         const LayerMask& mask = {});
  // Every hit within `maxDistance`, nearest first.
  static std::vector<RaycastHit> All(const Scene& scene, const Ray& ray, float maxDistance = kUnlimited,
                                     const LayerMask& mask = {});
  // Where the ray meets one object's collider; none when it has no enabled
  // collider or the ray misses. A ray starting inside the box hits at once.
  static std::optional<RaycastHit> Against(const SceneObject& object, const Ray& ray);
  // Where the ray meets the horizontal plane y = `height` going forwards.
  static std::optional<glm::vec3> Ground(const Ray& ray, float height = 0.0f);
};

}  // namespace engine
