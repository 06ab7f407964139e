#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/ui/PointerEventData.h"

namespace engine {
class Input;
}
namespace engine::ui {
class UiCanvas;
class UiEventSystem;
class UiObject;
}  // namespace engine::ui

namespace input {

// The UI's pointer module: turns fingers and the mouse into pointer down,
// up, click (with a click count), drag begin, drag, drag end, drop, enter
// and exit for the canvas's objects, and the arrow, return and escape keys
// into navigation, submit and cancel for the selected one.
//
// A click filter serves guided sequences: while `clickableObject` is set,
// only the object of that name (and those in
// `clickableWithoutCallbackObjects`) react to presses; a completed click on
// the named one calls `onTouchHandled`, one swallowed by the filter
// `onTouchUnhandled`. Hover and the selection follow the pointer either way.
//
// Pointer positions are screen pixels with the origin at the top left;
// times are unscaled seconds, handed in.
class FilteredInputModule {
 public:
  enum class InputMode { Mouse = 0, Buttons = 1 };
  // The mouse's pointer id; fingers use the platform's ids.
  static constexpr long long kMousePointer = -1;
  // Two presses of one object closer than this count as a double click.
  static constexpr double kDoubleClickSeconds = 0.3;

  explicit FilteredInputModule(engine::ui::UiEventSystem& eventSystem);

  // A gesture-layer hit test over `canvas`: whether a point (origin at the
  // bottom left, as the gesture layer gives it) is on the user interface.
  static std::function<bool(glm::vec2)> InterfaceHitTest(const engine::ui::UiCanvas& canvas);

  // Properties.
  InputMode inputMode() const { return InputMode::Mouse; }
  bool allowActivationOnMobileDevice() const { return m_ForceModuleActive; }
  void set_allowActivationOnMobileDevice(bool value) { m_ForceModuleActive = value; }
  bool forceModuleActive() const { return m_ForceModuleActive; }
  void set_forceModuleActive(bool value) { m_ForceModuleActive = value; }
  float inputActionsPerSecond() const { return m_InputActionsPerSecond; }
  void set_inputActionsPerSecond(float value) { m_InputActionsPerSecond = value; }
  float repeatDelay() const { return m_RepeatDelay; }
  void set_repeatDelay(float value) { m_RepeatDelay = value; }
  const std::string& horizontalAxis() const { return m_HorizontalAxis; }
  const std::string& verticalAxis() const { return m_VerticalAxis; }
  const std::string& submitButton() const { return m_SubmitButton; }
  const std::string& cancelButton() const { return m_CancelButton; }

  // The click filter: none (or empty) lets every object react.
  std::optional<std::string> clickableObject;
  std::vector<std::string> clickableWithoutCallbackObjects;
  bool isFilterEnabled() const { return clickableObject && !clickableObject->empty(); }

  std::function<void()> onTouchUnhandled;
  std::function<void()> onTouchHandled;

  // Pointer events as they arrive.
  void PointerDown(long long pointer, glm::vec2 position, double time);
  void PointerMove(long long pointer, glm::vec2 position, double time);
  void PointerUp(long long pointer, glm::vec2 position, double time);
  // Ends every press without a click (the app lost focus).
  void CancelPointers();

  // Once a frame, in this order: UpdateModule, then ActivateModule when
  // ShouldActivateModule says so and the module is not active, then Process.
  // The mouse position is the last one the mouse's pointer events gave.
  void UpdateModule();
  bool IsModuleSupported() const { return true; }
  bool ShouldActivateModule(const engine::Input& keys) const;
  void ActivateModule();
  void DeactivateModule();
  void Process(const engine::Input& keys, double time);
  // The three in their order: what a canvas calls once a frame.
  void RunFrame(const engine::Input& keys, double time);
  bool ForceAutoSelect() const { return false; }

  // The pointer's state while it is tracked, or null.
  const engine::ui::PointerEventData* pointer(long long id) const;
  // The last click's count, for tests and double-tap handlers.
  int lastClickCount() const { return _lastClickCount; }

 private:
  struct Clickability {
    bool clickable = false;
    bool main = false;
  };
  Clickability IsClickable(engine::ui::UiObject* target, bool pressed, bool released) const;
  void Press(engine::ui::PointerEventData& data, double time);
  void Release(engine::ui::PointerEventData& data, bool isMouse);
  void Drag(engine::ui::PointerEventData& data);
  void Hover(engine::ui::PointerEventData& data, engine::ui::UiObject* entered);
  void DeselectIfSelectionChanged(engine::ui::UiObject* pressed);

  bool SendUpdateEventToSelectedObject();
  bool SendMoveEventToSelectedObject(const engine::Input& keys, double time);
  bool SendSubmitEventToSelectedObject(const engine::Input& keys);
  glm::vec2 RawMoveVector(const engine::Input& keys) const;

  engine::ui::UiEventSystem& _events;

  float m_PrevActionTime = 0.0f;
  glm::vec2 m_LastMoveVector{0.0f};
  int m_ConsecutiveMoveCount = 0;
  glm::vec2 m_LastMousePosition{0.0f};
  glm::vec2 m_MousePosition{0.0f};
  // The axes are the arrow keys, submit is return or space, cancel escape.
  std::string m_HorizontalAxis = "Horizontal";
  std::string m_VerticalAxis = "Vertical";
  std::string m_SubmitButton = "Submit";
  std::string m_CancelButton = "Cancel";
  float m_InputActionsPerSecond = 10.0f;
  float m_RepeatDelay = 0.5f;
  bool m_ForceModuleActive = false;

  std::map<long long, engine::ui::PointerEventData> _pointers;
  glm::vec2 _reportedMousePosition{0.0f};
  // Kept across presses (a finger's data ends with its lift).
  engine::ui::UiObject* _lastPressed = nullptr;
  double _lastPressTime = 0.0;
  int _lastPressCount = 0;
  int _lastClickCount = 0;
  bool _moduleActive = false;
};

}  // namespace input
