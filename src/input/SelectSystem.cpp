/*
 * Turns simple taps into a selected building and a menu request. Awake subscribes to the gesture
 * recognizer; a tap then passes the interface check, DoClick casts a ray, and
 * ClickSelectController picks a handler by the building's kind. The handler records the selection
 * through Select before it calls its menu callback, so the callback already sees the new
 * selection. Callbacks left empty in `menus` are skipped. The selected object and its zone id are
 * set together and cleared together.
 */
#include "input/SelectSystem.h"

#include "agents/CarVipAnimator.h"
#include "agents/ParkingVisualModel.h"
#include "economy/CheckoutModel.h"
#include "economy/GeneratorModel.h"
#include "engine/Camera.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "input/SelectController.h"

namespace input {

SelectSystem* SelectSystem::Find(const engine::Scene& scene) {
  // Walks the scene's objects until one carries the component, so a caller that needs it often
  // should keep the result.
  for (engine::SceneObject* object : scene.AllObjects()) {
    if (auto* system = object->GetComponent<SelectSystem>()) return system;
  }
  return nullptr;
}

SelectSystem::~SelectSystem() {
  // The subscribed lambda holds `this`, so the recognizer must let go of it before the object is
  // gone. _gestures is null when Awake never ran.
  if (_gestures) _gestures->onSimpleTap.Unsubscribe(_tapId);
}

void SelectSystem::Awake() {
  // Set before subscribing, because the ray cast for a tap uses this mask.
  _layerMask = engine::LayerMask::Only(kLayer);
  _gestures = &engine().gestures();
  _tapId = _gestures->onSimpleTap.Subscribe([this](const engine::Gesture& g) { HandleOn_SimpleTap(g); });
}

void SelectSystem::OnDestroy() {
  if (_gestures) _gestures->onSimpleTap.Unsubscribe(_tapId);
}

void SelectSystem::HandleOn_SimpleTap(const engine::Gesture& gesture) {
  // A touch that began on the interface is the interface's, even when the
  // button it pressed closed its pop-up before the lift.
  if (gesture.isOverInterface || IsPointerOverUiObject(gesture.position)) return;
  DoClick(glm::vec3(gesture.position, 0.0f));
}

bool SelectSystem::IsPointerOverUiObject(glm::vec2 tapPos) const {
  return _gestures && _gestures->IsScreenPointOverInterface(tapPos);
}

void SelectSystem::DoClick(glm::vec3 clickPos) {
  if (IsPointerOverUiObject(glm::vec2(clickPos))) return;
  const engine::Camera* camera = engine::Camera::Main(engine().scene());
  if (!camera) return;
  const auto hit = engine::Raycast::First(engine().scene(), camera->ScreenPointToRay(clickPos),
                                          engine::Raycast::kUnlimited, _layerMask);
  // Only the first object hit decides, selectable or not. The VIP car is
  // no building: it takes the tap itself and selects nothing.
  if (auto* vipCar = hit ? hit->object->GetComponent<agents::CarVipAnimator>() : nullptr) {
    ClearSelection();
    vipCar->Tap();
    return;
  }
  // A ray that hits nothing ends up here as null as well, so a tap on empty ground clears the
  // selection.
  SelectController* selectController = hit ? hit->object->GetComponent<SelectController>() : nullptr;
  if (!selectController) {
    ClearSelection();
    return;
  }
  ClickSelectController(*selectController);
}

void SelectSystem::ClickSelectController(SelectController& selectController) {
  switch (selectController.type) {
    case SelectController::ZONE: OnZoneClick(selectController, true); break;
    case SelectController::CHECKOUT: OnCheckOutClick(selectController, true); break;
    case SelectController::PARKING: OnParkingClick(selectController); break;
    case SelectController::OFFICE: OnOfficeClick(selectController, true); break;
    case SelectController::NONE:
    // A building of either kind acts like empty ground: the earlier selection is dropped and no
    // menu opens.
    case SelectController::INVALID: ClearSelection(); break;
  }
}

void SelectSystem::OnZoneClick(SelectController& selectController, bool) {
  auto* generator = selectController.gameObject().GetComponent<economy::GeneratorModel>();
  // Without its model the tap changes nothing: the earlier selection stays and no menu opens.
  if (!generator) return;
  Select(selectController, generator->id);
  if (menus.ShowSellingPointMenu) menus.ShowSellingPointMenu(*generator);
}

void SelectSystem::OnCheckOutClick(SelectController& selectController, bool) {
  auto* checkout = selectController.gameObject().GetComponent<economy::CheckoutModel>();
  // A checkout is selected even without its model. The empty id makes Select ask ZoneIdOf, which
  // falls back to the "zone" value or the object's name.
  Select(selectController, checkout ? checkout->id : std::string());
  if (menus.ShowCashierMenu) menus.ShowCashierMenu();
}

void SelectSystem::OnParkingClick(SelectController& selectController) {
  auto* parking = selectController.gameObject().GetComponent<agents::ParkingVisualModel>();
  // As with a zone, a missing model leaves the earlier selection untouched.
  if (!parking) return;
  Select(selectController, parking->id);
  if (menus.ShowParkingMenu) menus.ShowParkingMenu(*parking);
}

void SelectSystem::OnOfficeClick(SelectController& selectController, bool) {
  // The office has no model to ask; this fixed id must stay the same as the one in ZoneIdOf.
  Select(selectController, "OFFICE");
  if (menus.ShowOfficeManagerMenu) menus.ShowOfficeManagerMenu();
}

// The model's id first: a lane's template is shared by every lane and
// names none. Then the template's "zone" value, then the object's name.
std::string SelectSystem::ZoneIdOf(const SelectController& selectController) {
  const engine::SceneObject& object = selectController.gameObject();
  std::string modelId;
  switch (selectController.type) {
    case SelectController::ZONE:
      if (auto* generator = object.GetComponent<economy::GeneratorModel>()) modelId = generator->id;
      break;
    case SelectController::CHECKOUT:
      if (auto* checkout = object.GetComponent<economy::CheckoutModel>()) modelId = checkout->id;
      break;
    case SelectController::PARKING:
      if (auto* parking = object.GetComponent<agents::ParkingVisualModel>()) modelId = parking->id;
      break;
    case SelectController::OFFICE: modelId = "OFFICE"; break;
    case SelectController::NONE:
    case SelectController::INVALID: break;
  }
  // A model whose id is empty counts as no model. A checkout with the id "CHECKOUT2" returns that;
  // one without an id or a "zone" string returns its object's name.
  if (!modelId.empty()) return modelId;
  auto zone = object.props.find("zone");
  return zone != object.props.end() && zone->is_string() ? zone->get<std::string>() : object.name;
}

void SelectSystem::Select(const SelectController& selectController, const std::string& modelId) {
  const engine::SceneObject& object = selectController.gameObject();
  const std::string zoneId = modelId.empty() ? ZoneIdOf(selectController) : modelId;
  // The reference reads as none once the building is gone, while the zone id text stays until the
  // next Select or ClearSelection.
  _selected = engine::ObjectRef(&object);
  _selectedZoneId = zoneId;
  engine::Log::Info("#Input# Selected " + zoneId);
}

void SelectSystem::ClearSelection() {
  _selected = engine::ObjectRef();
  _selectedZoneId.clear();
}

}  // namespace input
