/*
 * Converts points between world, viewport and screen space, and builds the matrices that draw the
 * same view. World and viewport meet through the object's pose and HalfExtents, which gives the
 * size of the view at a depth; screen points are viewport points scaled by the pixel size. Rays
 * are built from the same conversions, so picking agrees with them.
 */
#include "engine/Camera.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>
#include <limits>

#include "engine/Scene.h"
#include "engine/SceneObject.h"
#include "engine/Transform.h"

namespace engine {
namespace {
// The pose without scale: a camera's scale does not change what it sees.
glm::mat4 PoseMatrix(const Transform& transform) {
  return glm::translate(glm::mat4(1.0f), transform.position()) * glm::mat4_cast(transform.rotation());
}
}  // namespace

Camera* Camera::Main(const Scene& scene) {
  for (SceneObject* object : scene.FindGameObjectsWithTag(kMainCameraTag)) {
    // An inactive object or a disabled camera is passed over and the search goes on, so the first
    // usable tagged camera wins.
    if (!object->activeInHierarchy()) continue;
    if (auto* camera = object->GetComponent<Camera>(); camera && camera->enabled) return camera;
  }
  return nullptr;
}

void Camera::SetPixelSize(int width, int height) {
  // A minimised window reports 0; keep the last usable size.
  if (width <= 0 || height <= 0) return;
  _pixelWidth = width;
  _pixelHeight = height;
}

glm::mat4 Camera::ViewMatrix() const { return glm::inverse(PoseMatrix(transform())); }

glm::mat4 Camera::ProjectionMatrix() const {
  if (orthographic) {
    const glm::vec2 half = HalfExtents(1.0f);
    return glm::orthoLH_NO(-half.x, half.x, -half.y, half.y, nearClipPlane, farClipPlane);
  }
  return glm::perspectiveLH_NO(glm::radians(fieldOfView), aspect(), nearClipPlane, farClipPlane);
}

glm::vec2 Camera::HalfExtents(float depth) const {
  if (orthographic) return {orthographicSize * aspect(), orthographicSize};
  // At 60 degrees and depth 10 the half height is tan(30°) × 10 = 5.77, and the default 540 × 960
  // aspect of 0.5625 makes the half width 3.25.
  const float halfHeight = std::tan(glm::radians(fieldOfView) * 0.5f) * depth;
  return {halfHeight * aspect(), halfHeight};
}

glm::vec3 Camera::WorldToViewportPoint(const glm::vec3& world) const {
  const glm::vec3 local = glm::vec3(ViewMatrix() * glm::vec4(world, 1.0f));
  const float depth = local.z;
  glm::vec2 half = HalfExtents(depth);
  // A point in the camera's own plane has no perspective image; keep it finite.
  if (half.x == 0.0f || half.y == 0.0f) half = HalfExtents(std::numeric_limits<float>::min());
  // With an orthographic size of 5, a point 2.5 above the axis lands at 0.5 + 2.5 / 10 = 0.75.
  // Behind a perspective camera the half extents are negative and the image is mirrored, so
  // callers must check the sign of z.
  return {0.5f + local.x / (2.0f * half.x), 0.5f + local.y / (2.0f * half.y), depth};
}

glm::vec3 Camera::ViewportToWorldPoint(const glm::vec3& viewport) const {
  const glm::vec2 half = HalfExtents(viewport.z);
  // Undoes the mapping of WorldToViewportPoint: 0.75 with a half height of 5 gives 2.5 again.
  const glm::vec3 local((viewport.x - 0.5f) * 2.0f * half.x, (viewport.y - 0.5f) * 2.0f * half.y, viewport.z);
  return glm::vec3(PoseMatrix(transform()) * glm::vec4(local, 1.0f));
}

glm::vec3 Camera::ScreenToViewportPoint(const glm::vec3& screen) const {
  // The division holds because SetPixelSize lets no size of 0 or less through.
  return {screen.x / static_cast<float>(_pixelWidth), screen.y / static_cast<float>(_pixelHeight), screen.z};
}

glm::vec3 Camera::ViewportToScreenPoint(const glm::vec3& viewport) const {
  return {viewport.x * static_cast<float>(_pixelWidth), viewport.y * static_cast<float>(_pixelHeight), viewport.z};
}

glm::vec3 Camera::WorldToScreenPoint(const glm::vec3& world) const {
  return ViewportToScreenPoint(WorldToViewportPoint(world));
}

glm::vec3 Camera::ScreenToWorldPoint(const glm::vec3& screen) const {
  return ViewportToWorldPoint(ScreenToViewportPoint(screen));
}

Ray Camera::ViewportPointToRay(const glm::vec3& viewport) const {
  Ray ray;
  ray.origin = ViewportToWorldPoint({viewport.x, viewport.y, nearClipPlane});
  // Orthographic rays all run parallel to the view axis, while perspective rays fan out from the
  // camera's position; any positive depth would give the same direction there.
  ray.direction = orthographic
                      ? transform().forward()
                      : glm::normalize(ViewportToWorldPoint({viewport.x, viewport.y, 1.0f}) - transform().position());
  return ray;
}

Ray Camera::ScreenPointToRay(const glm::vec3& screen) const {
  return ViewportPointToRay(ScreenToViewportPoint(screen));
}

}  // namespace engine
