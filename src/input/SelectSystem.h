#pragma once

#include <functional>
#include <glm/glm.hpp>
#include <string>

#include "engine/Component.h"
#include "engine/Gesture.h"
#include "engine/Raycast.h"
#include "engine/SceneObject.h"
#include "engine/Signal.h"

namespace engine {
class GestureRecognizer;
class Scene;
}  // namespace engine
namespace economy {
class GeneratorModel;
}
namespace agents {
class ParkingVisualModel;
}

namespace input {

class SelectController;

// Taps on the market's buildings: a simple tap that is not on the user
// interface casts a ray from the main camera against the "Gameplay" layer;
// the first building hit is selected and handed to the menus. A tap on
// the VIP car goes to the car.
class SelectSystem : public engine::Component {
 public:
  static constexpr const char* kLayer = "Gameplay";

  // Where a tapped building goes; the UI root installs these. Until then a
  // selection is only logged and kept as the selected object.
  struct MenuRequests {
    std::function<void(economy::GeneratorModel&)> ShowSellingPointMenu;
    std::function<void()> ShowCashierMenu;
    std::function<void(agents::ParkingVisualModel&)> ShowParkingMenu;
    // On the Buildings tab.
    std::function<void()> ShowOfficeManagerMenu;
  };

  // The scene's select system, if there is one.
  static SelectSystem* Find(const engine::Scene& scene);
  // The zone id a tap on this building selects ("FRUIT", "CHECKOUT2",
  // "PARKING", "OFFICE").
  static std::string ZoneIdOf(const SelectController& selectController);

  ~SelectSystem() override;
  void Awake() override;
  void OnDestroy() override;

  void HandleOn_SimpleTap(const engine::Gesture& gesture);

  // The building last selected (none once it is gone, or after a tap that
  // selected nothing), and its zone id ("FRUIT", "CHECKOUT2", "PARKING",
  // "OFFICE").
  engine::SceneObject* selectedObject() const { return _selected.Get(); }
  const std::string& selectedZoneId() const { return _selectedZoneId; }

  MenuRequests menus;
  engine::LayerMask _layerMask;

 private:
  bool IsPointerOverUiObject(glm::vec2 tapPos) const;
  void DoClick(glm::vec3 clickPos);
  void ClickSelectController(SelectController& selectController);
  void OnZoneClick(SelectController& selectController, bool isSingleTap);
  void OnCheckOutClick(SelectController& selectController, bool isSingleTap);
  void OnParkingClick(SelectController& selectController);
  void OnOfficeClick(SelectController& selectController, bool isSingleTap);
  void Select(const SelectController& selectController, const std::string& modelId);
  void ClearSelection();

  engine::GestureRecognizer* _gestures = nullptr;
  engine::Signal<const engine::Gesture&>::Id _tapId = 0;
  engine::ObjectRef _selected;
  std::string _selectedZoneId;
};

}  // namespace input
