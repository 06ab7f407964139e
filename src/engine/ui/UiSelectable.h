#pragma once

#include "engine/ui/UiComponent.h"
#include "engine/ui/UiEventHandlers.h"

namespace engine::ui {

class UiPanel;

// The pressable part every control shares: its visual state from the
// pointer and the selection, a tint of its target panel per state, and key
// navigation to the nearest control in the pressed direction.
class UiSelectable : public UiComponent,
                     public PointerDownHandler,
                     public PointerUpHandler,
                     public PointerEnterHandler,
                     public PointerExitHandler,
                     public SelectHandler,
                     public DeselectHandler,
                     public MoveHandler {
 public:
  enum class eState { NORMAL, HIGHLIGHTED, PRESSED, SELECTED, DISABLED };

  struct Colors {
    glm::vec4 normal{1.0f};
    glm::vec4 highlighted{1.0f};
    glm::vec4 pressed{0.85f, 0.85f, 0.85f, 1.0f};
    glm::vec4 selected{1.0f};
    glm::vec4 disabled{0.72f, 0.75f, 0.8f, 1.0f};
  };

  bool interactable = true;
  UiPanel* targetPanel = nullptr;
  Colors colors;

  // False also when a canvas group above says so, or the object is inactive.
  bool IsInteractable() const;
  eState state() const { return _state; }
  // A pointer is down on this control (and has not left it for a drag).
  bool isPressed() const { return _pressed; }
  // The nearest active, interactable control from this one in `direction`
  // on the screen, or null.
  UiSelectable* FindSelectable(MoveDirection direction) const;
  // The navigation target that OnMove found last, for the event system.
  UiSelectable* navigationTarget() const { return _navigationTarget; }

  void OnPointerDown(PointerEventData& e) override;
  void OnPointerUp(PointerEventData& e) override;
  void OnPointerEnter(PointerEventData& e) override;
  void OnPointerExit(PointerEventData& e) override;
  void OnSelect() override;
  void OnDeselect() override;
  void OnMove(AxisEventData& e) override;
  void Update(float deltaTime) override;

 private:
  void Refresh();
  void SetState(eState state);

  eState _state = eState::NORMAL;
  bool _pressed = false, _hovered = false, _selected = false;
  UiSelectable* _navigationTarget = nullptr;
};

}  // namespace engine::ui
