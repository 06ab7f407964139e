/*
 * Builds the pose and matrices for drawing a frame. ForScene copies them from the main camera
 * through From, or falls back to Overview, which works out a position and leaves the matrices to
 * Orthographic. The result is a snapshot, so later camera changes need a new one.
 */
#include "app/ViewCamera.h"

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/Camera.h"
#include "engine/Scene.h"
#include "engine/SceneObject.h"

namespace app {

ViewCamera ViewCamera::Orthographic(const glm::vec3& position, const glm::vec3& eulerDegrees, float halfHeight,
                                    float aspect, float nearClip, float farClip) {
  ViewCamera camera;
  // glm turns about x first, then y, then z.
  const glm::quat rotation(glm::radians(eulerDegrees));
  camera.position = position;
  camera.right = rotation * glm::vec3(1, 0, 0);
  camera.up = rotation * glm::vec3(0, 1, 0);
  camera.forward = rotation * glm::vec3(0, 0, 1);
  const glm::mat4 pose = glm::translate(glm::mat4(1.0f), position) * glm::mat4_cast(rotation);
  camera.view = glm::inverse(pose);
  // A half height of 14 at aspect 0.5 gives a half width of 7.
  const float halfWidth = halfHeight * aspect;
  // Left-handed: view-space +z (the camera's forward) goes into the screen.
  camera.projection = glm::orthoLH_NO(-halfWidth, halfWidth, -halfHeight, halfHeight, nearClip, farClip);
  return camera;
}

ViewCamera ViewCamera::Overview(const glm::vec3& target, float aspect) {
  const glm::vec3 euler(kOverviewTiltDegrees, 0.0f, 0.0f);
  // The 50 degree tilt makes forward about (0, -0.77, 0.64), so for a target at the origin the
  // camera stands near (0, 46, -38.6). The target lies at depth 60, inside the 1 to 120 clip
  // range.
  const glm::vec3 forward = glm::quat(glm::radians(euler)) * glm::vec3(0, 0, 1);
  return Orthographic(target - forward * kOverviewDistance, euler, kOverviewHalfHeight, aspect, 1.0f,
                      2.0f * kOverviewDistance);
}

ViewCamera ViewCamera::From(const engine::Camera& camera) {
  ViewCamera view;
  const engine::Transform& pose = camera.transform();
  view.view = camera.ViewMatrix();
  view.projection = camera.ProjectionMatrix();
  view.position = pose.position();
  view.right = pose.right();
  view.up = pose.up();
  view.forward = pose.forward();
  return view;
}

ViewCamera ViewCamera::ForScene(const engine::Scene& scene, int pixelWidth, int pixelHeight) {
  if (engine::Camera* camera = engine::Camera::Main(scene)) {
    // Must precede From, which copies the projection as it is at that moment.
    camera->SetPixelSize(pixelWidth, pixelHeight);
    return From(*camera);
  }
  // A height of zero gives aspect 1 instead of a division by zero.
  const float aspect = pixelHeight > 0 ? static_cast<float>(pixelWidth) / static_cast<float>(pixelHeight) : 1.0f;
  return Overview(glm::vec3(0.0f), aspect);
}

}  // namespace app
