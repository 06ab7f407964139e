#pragma once

#include <glm/glm.hpp>

namespace engine {
class Camera;
class Scene;
}  // namespace engine

namespace app {

// What the renderer needs of the camera this frame. World axes: x right,
// y up, z away from the viewer; the camera looks along its own +z.
struct ViewCamera {
  glm::mat4 view{1.0f};
  glm::mat4 projection{1.0f};
  glm::vec3 position{0.0f};
  glm::vec3 right{1, 0, 0};
  glm::vec3 up{0, 1, 0};
  glm::vec3 forward{0, 0, 1};

  glm::mat4 ViewProjection() const { return projection * view; }

  // An orthographic camera of the given pose; `halfHeight` is the world
  // height of half the screen (the orthographic size).
  static ViewCamera Orthographic(const glm::vec3& position, const glm::vec3& eulerDegrees, float halfHeight,
                                 float aspect, float nearClip, float farClip);
  // The view used while the scene has no camera: facing +z at a fixed
  // downward tilt, looking at `target` from kOverviewDistance away.
  static ViewCamera Overview(const glm::vec3& target, float aspect);
  // What the scene's camera sees.
  static ViewCamera From(const engine::Camera& camera);
  // The main camera's view, told the drawable size first; the overview of
  // the origin when the scene has no main camera.
  static ViewCamera ForScene(const engine::Scene& scene, int pixelWidth, int pixelHeight);

  static constexpr float kOverviewTiltDegrees = 50.0f;
  static constexpr float kOverviewHalfHeight = 14.0f;
  static constexpr float kOverviewDistance = 60.0f;
};

}  // namespace app
