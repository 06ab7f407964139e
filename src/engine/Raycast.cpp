/*
 * All filters the scene's objects by layer and activity, asks Against about each one left and
 * sorts the hits by distance. First takes the front of that list, so it costs as much as All.
 * Against itself looks only at the collider, so a direct call ignores layer and activity. Ground
 * is plain arithmetic on the ray and needs no scene.
 */
#include "engine/Raycast.h"

#include <algorithm>
#include <cmath>

#include "engine/Scene.h"
#include "engine/SceneObject.h"

namespace engine {

bool LayerMask::Contains(const std::string& layer) const {
  return layers.empty() || std::find(layers.begin(), layers.end(), layer) != layers.end();
}

std::optional<RaycastHit> Raycast::Against(const SceneObject& object, const Ray& ray) {
  if (!object.collider || !object.collider->enabled) return std::nullopt;
  const glm::mat4& toWorld = object.transform.localToWorldMatrix();
  // A box flattened to nothing cannot be hit (and has no inverse).
  if (std::abs(glm::determinant(toWorld)) < 1e-12f) return std::nullopt;
  const glm::mat4 toLocal = glm::inverse(toWorld);
  // The same ray parameter is the world distance, since the world direction has unit length.
  const glm::vec3 origin = glm::vec3(toLocal * glm::vec4(ray.origin, 1.0f));
  // The w of 0 leaves the object's translation out, which must move the origin but not a
  // direction.
  const glm::vec3 direction = glm::vec3(toLocal * glm::vec4(ray.direction, 0.0f));
  const glm::vec3 low = object.collider->center - object.collider->size * 0.5f;
  const glm::vec3 high = object.collider->center + object.collider->size * 0.5f;

  // The span of the ray inside the box, narrowed axis by axis. With a box from -1 to 1 and an
  // origin at z = -5 heading along +z, the z axis gives 4 to 6.
  float enter = -std::numeric_limits<float>::infinity();
  float leave = std::numeric_limits<float>::infinity();
  for (int axis = 0; axis < 3; ++axis) {
    // Parallel to these two faces: dividing would give infinity or NaN, so the origin must already
    // lie between them.
    if (direction[axis] == 0.0f) {
      if (origin[axis] < low[axis] || origin[axis] > high[axis]) return std::nullopt;
      continue;
    }
    float near = (low[axis] - origin[axis]) / direction[axis];
    float far = (high[axis] - origin[axis]) / direction[axis];
    // A ray going down the axis meets the high face first.
    if (near > far) std::swap(near, far);
    enter = std::max(enter, near);
    leave = std::min(leave, far);
  }
  if (leave < 0.0f || enter > leave) return std::nullopt;
  // From inside the box enter is negative, so the hit is the ray's origin at distance 0.
  const float distance = std::max(enter, 0.0f);
  return RaycastHit{const_cast<SceneObject*>(&object), ray.GetPoint(distance), distance};
}

std::vector<RaycastHit> Raycast::All(const Scene& scene, const Ray& ray, float maxDistance, const LayerMask& mask) {
  std::vector<RaycastHit> hits;
  for (SceneObject* object : scene.AllObjects()) {
    if (!object->collider || !mask.Contains(object->layer) || !object->activeInHierarchy()) continue;
    auto hit = Against(*object, ray);
    if (hit && hit->distance <= maxDistance) hits.push_back(*hit);
  }
  // Hits at equal distance keep the order AllObjects gave them.
  std::stable_sort(hits.begin(), hits.end(),
                   [](const RaycastHit& a, const RaycastHit& b) { return a.distance < b.distance; });
  return hits;
}

std::optional<RaycastHit> Raycast::First(const Scene& scene, const Ray& ray, float maxDistance, const LayerMask& mask) {
  auto hits = All(scene, ray, maxDistance, mask);
  if (hits.empty()) return std::nullopt;
  return hits.front();
}

std::optional<glm::vec3> Raycast::Ground(const Ray& ray, float height) {
  if (ray.direction.y == 0.0f) return std::nullopt;
  // From height 10 with direction y -0.5, the ground at 0 is -10 / -0.5 = 20 along the ray.
  const float distance = (height - ray.origin.y) / ray.direction.y;
  if (distance < 0.0f) return std::nullopt;
  return ray.GetPoint(distance);
}

}  // namespace engine
