#pragma once

#include <glm/glm.hpp>
#include <string>

#include "engine/Component.h"
#include "engine/Ray.h"

namespace engine {

class Scene;

// Projects the scene through its object's transform: the camera looks along
// the object's forward axis (+z), with +y up. Screen points are pixels with
// the origin at the bottom left; viewport points run 0..1 the same way.
// The z of a screen or viewport point is the depth in world units along
// the viewing direction, measured from the camera.
class Camera : public Component {
 public:
  static constexpr const char* kMainCameraTag = "MainCamera";
  static constexpr int kDefaultPixelWidth = 540;
  static constexpr int kDefaultPixelHeight = 960;

  // The camera of the active object tagged "MainCamera"; null when none.
  static Camera* Main(const Scene& scene);

  bool orthographic = true;
  // Half the visible height in world units (orthographic).
  float orthographicSize = 5.0f;
  // Vertical field of view in degrees (perspective).
  float fieldOfView = 60.0f;
  float nearClipPlane = 0.3f;
  float farClipPlane = 1000.0f;

  // The window sets its drawable size every frame; headless runs keep the default.
  void SetPixelSize(int width, int height);
  int pixelWidth() const { return _pixelWidth; }
  int pixelHeight() const { return _pixelHeight; }
  float aspect() const { return static_cast<float>(_pixelWidth) / static_cast<float>(_pixelHeight); }

  // World → camera space (camera at the origin, looking along +z).
  glm::mat4 ViewMatrix() const;
  // Camera space → clip space, depth −1..1 (OpenGL convention).
  glm::mat4 ProjectionMatrix() const;
  glm::mat4 ViewProjectionMatrix() const { return ProjectionMatrix() * ViewMatrix(); }

  glm::vec3 WorldToViewportPoint(const glm::vec3& world) const;
  glm::vec3 WorldToScreenPoint(const glm::vec3& world) const;
  // The world point at the given depth under a viewport or screen point.
  glm::vec3 ViewportToWorldPoint(const glm::vec3& viewport) const;
  glm::vec3 ScreenToWorldPoint(const glm::vec3& screen) const;
  glm::vec3 ScreenToViewportPoint(const glm::vec3& screen) const;
  glm::vec3 ViewportToScreenPoint(const glm::vec3& viewport) const;

  // The ray from the near plane through a point (its z is ignored).
  Ray ViewportPointToRay(const glm::vec3& viewport) const;
  Ray ScreenPointToRay(const glm::vec3& screen) const;
  Ray ScreenPointToRay(const glm::vec2& screen) const { return ScreenPointToRay(glm::vec3(screen, 0.0f)); }

 private:
  // Half extents of the view at one unit of depth (perspective) or at
  // any depth (orthographic).
  glm::vec2 HalfExtents(float depth) const;

  int _pixelWidth = kDefaultPixelWidth;
  int _pixelHeight = kDefaultPixelHeight;
};

}  // namespace engine
