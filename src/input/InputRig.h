#pragma once

#include <nlohmann/json.hpp>
#include <string>

namespace engine {
class Camera;
class ComponentRegistry;
class Scene;
class Transform;
}  // namespace engine

namespace input {

class CameraMovementController;
class CameraZoomController;
class NativeBackButtonController;
class SelectSystem;

// The game scene's camera and input objects: the main camera with its
// panning and zoom, set up from the scene data's "Camera" member, and the
// object holding the world selection and the back key.
struct InputRig {
  engine::Camera* camera = nullptr;
  CameraMovementController* movement = nullptr;
  CameraZoomController* zoom = nullptr;
  SelectSystem* select = nullptr;
  NativeBackButtonController* backButton = nullptr;

  // The template roles of this folder ("SelectController").
  static void RegisterComponents(engine::ComponentRegistry& registry);

  // `fileName` names the scene data in errors. Throws core::ContentError
  // when a value is missing or out of range. Without camera data (null) the
  // camera takes the shipped values and a warning says so.
  static InputRig Build(engine::Scene& scene, const nlohmann::json* cameraData, const std::string& fileName);
  // The shipped camera: tilted 50° down, 40 from the entrance it looks at.
  static nlohmann::json DefaultCameraData();

  // The decoration's corner markers, once the market has built it.
  void UseBounds(engine::Transform* bound1, engine::Transform* bound2) const;
};

}  // namespace input
