/*
 * Builds a scene's main camera and input objects from a JSON object, checking the values as it
 * reads them. Build wraps the JSON in a CameraData reader whose getters either return a usable
 * value or throw a core::ContentError naming the file and the key. The pose and clip planes are
 * read before the first object is created, the other values while the camera is put together. The
 * zoom, movement and bounds components are then linked by plain pointers. UseBounds works on the
 * finished rig and hands the movement controller its two bound transforms.
 */
#include "input/InputRig.h"

#include "core/ContentError.h"
#include "engine/Camera.h"
#include "engine/ComponentRegistry.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/TemplateNode.h"
#include "input/CameraMovementController.h"
#include "input/CameraZoomController.h"
#include "input/MarketPanBounds.h"
#include "input/NativeBackButtonController.h"
#include "input/SelectController.h"
#include "input/SelectSystem.h"

namespace input {
namespace {

// Keeps a reference to the JSON, not a copy, so the object passed in must outlive the reader. In
// Build the local `defaults` does.
class CameraData {
 public:
  CameraData(const nlohmann::json& data, std::string fileName) : _data(data), _fileName(std::move(fileName)) {}

  glm::vec3 Vec3(const char* key) const {
    auto it = _data.find(key);
    if (it == _data.end()) Fail(key, "is missing; give [x, y, z]");
    try {
      return engine::TemplateNode::ReadVec3(*it, Where(key));
    } catch (const std::runtime_error& e) {
      // ReadVec3 is told only the key's path, so its error is thrown again with the file name in
      // front.
      throw core::ContentError(_fileName + ": " + e.what());
    }
  }

  float Positive(const char* key) const {
    auto it = _data.find(key);
    // The checks run left to right: get<float>() is reached only for a value known to be a number.
    // Zero fails too.
    if (it == _data.end() || !it->is_number() || it->get<float>() <= 0.0f) Fail(key, "must be a positive number");
    return it->get<float>();
  }

  // The fallback stands in for an absent key only; a key that is present with a bad value still
  // throws.
  float Positive(const char* key, float fallback) const { return _data.contains(key) ? Positive(key) : fallback; }

  glm::vec2 Pair(const char* key) const {
    auto it = _data.find(key);
    const bool pair = it != _data.end() && it->is_array() && it->size() == 2 && (*it)[0].is_number() &&
                      (*it)[1].is_number() && (*it)[0].get<float>() > 0.0f && (*it)[1].get<float>() > 0.0f;
    if (!pair) Fail(key, "must be two positive numbers [closest size, widest size]");
    return {(*it)[0].get<float>(), (*it)[1].get<float>()};
  }

  CameraMovementController::enumAxis Axis() const {
    auto it = _data.find("Axis");
    if (it == _data.end()) return CameraMovementController::BOTH;
    // A value that is not a string becomes an empty text, which matches no name below and so ends
    // in Fail.
    const std::string text = it->is_string() ? it->get<std::string>() : std::string();
    if (text == "BOTH") return CameraMovementController::BOTH;
    if (text == "HORIZONTAL") return CameraMovementController::HORIZONTAL;
    if (text == "VERTICAL") return CameraMovementController::VERTICAL;
    Fail("Axis", "must be \"BOTH\", \"HORIZONTAL\" or \"VERTICAL\"");
  }

  // Being noreturn lets the getters go on to use the iterator after a failed check, and lets Axis
  // end without a return.
  [[noreturn]] void Fail(const std::string& key, const char* what) const {
    throw core::ContentError(_fileName + ": key \"" + Where(key) + "\" " + what);
  }

 private:
  static std::string Where(const std::string& key) { return "Camera." + key; }

  const nlohmann::json& _data;
  std::string _fileName;
};

}  // namespace

void InputRig::RegisterComponents(engine::ComponentRegistry& registry) {
  registry.Register<SelectController>("SelectController");
}

nlohmann::json InputRig::DefaultCameraData() {
  // At 50° down the view's centre line reaches height 0 after 30.642 / sin 50° = 40 units, and 40
  // × cos 50° = 25.712 cancels z, so it lands on the origin. "Axis" and "ZOOM_INVERSE_SPEED" are
  // left out: Build then uses BOTH and the component's own speed.
  return {{"position", {0, 30.642, -25.712}},
          {"rotation", {50, 0, 0}},
          {"orthographicSize", 16},
          {"nearClipPlane", 1},
          {"farClipPlane", 81},
          {"_zoom", {7, 16}}};
}

InputRig InputRig::Build(engine::Scene& scene, const nlohmann::json* cameraData, const std::string& fileName) {
  const nlohmann::json defaults = DefaultCameraData();
  if (!cameraData) {
    engine::Log::Warning(fileName + " has no \"Camera\" member; the camera takes its built-in pose and zoom");
    cameraData = &defaults;
  }
  const CameraData data(*cameraData, fileName);
  const glm::vec3 position = data.Vec3("position");
  const glm::vec3 rotation = data.Vec3("rotation");
  const float nearClip = data.Positive("nearClipPlane");
  const float farClip = data.Positive("farClipPlane");
  if (farClip <= nearClip) data.Fail("farClipPlane", "must be greater than \"nearClipPlane\"");

  InputRig rig;
  engine::SceneObject& cameraObject = scene.CreateObject("Main Camera");
  cameraObject.tag = engine::Camera::kMainCameraTag;
  cameraObject.transform.SetPosition(position);
  cameraObject.transform.SetEulerAngles(rotation);
  rig.camera = &cameraObject.AddComponent<engine::Camera>();
  rig.camera->orthographic = true;
  rig.camera->orthographicSize = data.Positive("orthographicSize");
  rig.camera->nearClipPlane = nearClip;
  rig.camera->farClipPlane = farClip;

  rig.zoom = &cameraObject.AddComponent<CameraZoomController>();
  rig.zoom->Camera = rig.camera;
  rig.zoom->_zoom = data.Pair("_zoom");
  // The component's initial value is passed as the fallback, so the default speed is kept in one
  // place.
  rig.zoom->ZOOM_INVERSE_SPEED = data.Positive("ZOOM_INVERSE_SPEED", rig.zoom->ZOOM_INVERSE_SPEED);

  rig.movement = &cameraObject.AddComponent<CameraMovementController>();
  rig.movement->Axis = data.Axis();
  rig.movement->cameraZoom = rig.zoom;
  // Zoom and movement point at each other, so this link can be made only once both components
  // exist.
  rig.zoom->cameraMovement = rig.movement;
  auto& bounds = cameraObject.AddComponent<MarketPanBounds>();
  bounds.movement = rig.movement;
  bounds.zoom = rig.zoom;

  engine::SceneObject& inputObject = scene.CreateObject("Input");
  rig.select = &inputObject.AddComponent<SelectSystem>();
  rig.backButton = &inputObject.AddComponent<NativeBackButtonController>();
  return rig;
}

void InputRig::UseBounds(engine::Transform* bound1, engine::Transform* bound2) const {
  // A rig that did not come from Build has no movement controller; the call then does nothing.
  if (!movement) return;
  movement->_cameraBound1 = bound1;
  movement->_cameraBound2 = bound2;
}

}  // namespace input
