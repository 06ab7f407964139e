#include "app/SceneReport.h"

#include <cmath>

#include "engine/Camera.h"
#include "engine/Raycast.h"
#include "engine/Scene.h"
#include "engine/SceneObject.h"
#include "input/CameraMovementController.h"
#include "input/CameraZoomController.h"
#include "input/SelectController.h"
#include "input/SelectSystem.h"

namespace app {
namespace {

nlohmann::ordered_json Vec3(const glm::vec3& v) { return nlohmann::ordered_json::array({v.x, v.y, v.z}); }

}  // namespace

std::optional<glm::vec3> SceneReport::CameraPosition(const engine::Scene& scene) {
  const engine::Camera* camera = engine::Camera::Main(scene);
  if (!camera) return std::nullopt;
  return camera->transform().position();
}

nlohmann::ordered_json SceneReport::Camera(const engine::Scene& scene) {
  const engine::Camera* camera = engine::Camera::Main(scene);
  if (!camera) return nullptr;
  const glm::vec3 position = camera->transform().position();
  nlohmann::ordered_json report;
  report["position"] = Vec3(position);
  report["orthographic_size"] = camera->orthographicSize;
  const engine::SceneObject& object = camera->gameObject();
  if (const auto* zoom = object.GetComponent<input::CameraZoomController>()) {
    report["zoom_factor"] = zoom->CurrentZoomFactor();
  }
  const auto* movement = object.GetComponent<input::CameraMovementController>();
  if (movement && movement->CameraBound1() && movement->CameraBound2()) {
    const glm::vec3 low = movement->CameraBound1()->position(), high = movement->CameraBound2()->position();
    report["bounds"] = {{"min", Vec3(low)}, {"max", Vec3(high)}};
    // The panning clamps x and z of the camera itself; y follows the zoom.
    report["within_bounds"] = position.x >= low.x - kBoundsTolerance && position.x <= high.x + kBoundsTolerance &&
                              position.z >= low.z - kBoundsTolerance && position.z <= high.z + kBoundsTolerance;
  }
  return report;
}

nlohmann::ordered_json SceneReport::Selection(const engine::Scene& scene) {
  const input::SelectSystem* select = input::SelectSystem::Find(scene);
  if (!select || !select->selectedObject()) return nullptr;
  return {{"zone", select->selectedZoneId()}, {"object", select->selectedObject()->name}};
}

nlohmann::ordered_json SceneReport::TapTargets(const engine::Scene& scene) {
  nlohmann::ordered_json targets = nlohmann::ordered_json::array();
  const engine::Camera* camera = engine::Camera::Main(scene);
  if (!camera) return targets;
  const engine::LayerMask mask = engine::LayerMask::Only(input::SelectSystem::kLayer);
  for (const engine::SceneObject* object : scene.AllObjects()) {
    if (object->IsDestroyed() || !object->activeInHierarchy() || !object->collider || !object->collider->enabled) continue;
    const auto* select = object->GetComponent<input::SelectController>();
    if (!mask.Contains(object->layer) || !select) continue;
    const glm::vec3 centre = object->transform.TransformPoint(object->collider->center);
    const glm::vec3 screen = camera->WorldToScreenPoint(centre);
    if (screen.x < 0 || screen.y < 0 || screen.x >= static_cast<float>(camera->pixelWidth()) ||
        screen.y >= static_cast<float>(camera->pixelHeight())) {
      continue;
    }
    // Listed only when the tap's ray meets this building first.
    const auto hit = engine::Raycast::First(scene, camera->ScreenPointToRay(glm::vec2(screen)),
                                            engine::Raycast::kUnlimited, mask);
    if (!hit || hit->object != object) continue;
    const float fromTop = static_cast<float>(camera->pixelHeight()) - screen.y;
    targets.push_back({{"type", input::SelectController::TypeName(select->type)},
                       {"zone", input::SelectSystem::ZoneIdOf(*select)},
                       {"object", object->name},
                       {"screen", nlohmann::ordered_json::array({std::round(screen.x), std::round(fromTop)})}});
  }
  return targets;
}

}  // namespace app
