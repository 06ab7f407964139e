/*
 * Turns mouse, touch and key input into events for interface objects, and can restrict presses to
 * named objects. A pointer passes through PointerDown, PointerMove and PointerUp, which update its
 * entry in _pointers, raycast the canvas and hand over to Press, Hover, Drag and Release.
 * IsClickable is asked at the press and again at the release, and onTouchHandled and
 * onTouchUnhandled report how a filtered click came out. Keys take a separate path: RunFrame
 * activates the module once there is input, then sends update, move and submit events to the
 * selected object.
 */
#include "input/FilteredInputModule.h"

#include <algorithm>
#include <cmath>
#include <set>

#include "engine/Input.h"
#include "engine/ui/UiCanvas.h"
#include "engine/ui/UiEventSystem.h"
#include "engine/ui/UiSelectable.h"

namespace input {

using engine::ui::PointerEventData;
using engine::ui::UiEventSystem;
using engine::ui::UiObject;
namespace ui = engine::ui;

FilteredInputModule::FilteredInputModule(UiEventSystem& eventSystem) : _events(eventSystem) {}

// The returned test takes a position measured from the bottom of the screen and flips it for the
// canvas: at a height of 1000, y 200 becomes 800. It holds the canvas by reference, so the canvas
// must outlive it.
std::function<bool(glm::vec2)> FilteredInputModule::InterfaceHitTest(const ui::UiCanvas& canvas) {
  return [&canvas](glm::vec2 fromBottom) {
    return canvas.IsPointerOverUi({fromBottom.x, canvas.screenSize().y - fromBottom.y});
  };
}

FilteredInputModule::Clickability FilteredInputModule::IsClickable(UiObject* target, bool pressed,
                                                                   bool released) const {
  if (!target || (!pressed && !released)) return {};
  if (!isFilterEnabled()) return {true, true};
  // clickableObject is dereferenced only past the filter check, so it must be set whenever the
  // filter is on.
  if (target->name == *clickableObject) return {true, true};
  const auto& others = clickableWithoutCallbackObjects;
  // These names receive their click, but without main set Release does not call onTouchHandled for
  // them.
  if (std::find(others.begin(), others.end(), target->name) != others.end()) return {true, false};
  return {};
}

void FilteredInputModule::PointerDown(long long pointer, glm::vec2 position, double time) {
  PointerEventData& data = _pointers[pointer];
  data.pointerId = pointer;
  data.delta = position - data.position;
  data.position = position;
  data.hit = _events.canvas().Raycast(position);
  Press(data, time);
  if (pointer == kMousePointer) _reportedMousePosition = position;
}

void FilteredInputModule::PointerMove(long long pointer, glm::vec2 position, double) {
  auto it = _pointers.find(pointer);
  if (it == _pointers.end()) {
    // Only the mouse moves without being pressed: hover.
    if (pointer != kMousePointer) return;
    it = _pointers.emplace(pointer, PointerEventData{}).first;
    it->second.pointerId = pointer;
  }
  PointerEventData& data = it->second;
  data.delta = position - data.position;
  data.position = position;
  data.hit = _events.canvas().Raycast(position);
  Hover(data, data.hit);
  Drag(data);
  if (pointer == kMousePointer) _reportedMousePosition = position;
}

void FilteredInputModule::PointerUp(long long pointer, glm::vec2 position, double) {
  auto it = _pointers.find(pointer);
  // A pointer without an entry is ignored, such as a finger lifted after CancelPointers has
  // cleared the map.
  if (it == _pointers.end()) return;
  PointerEventData& data = it->second;
  data.delta = position - data.position;
  data.position = position;
  data.hit = _events.canvas().Raycast(position);
  // A move reported only with the lift still drags first.
  Drag(data);
  const bool isMouse = pointer == kMousePointer;
  Release(data, isMouse);
  // The mouse keeps its entry so that hovering continues from the same pointerEnter; a finger
  // starts afresh with its next touch.
  if (!isMouse) _pointers.erase(it);
}

void FilteredInputModule::CancelPointers() {
  // Clang 14 cannot capture a structured binding in a lambda: name the data.
  for (auto& entry : _pointers) {
    PointerEventData& data = entry.second;
    // Cleared before the handlers run, so OnPointerUp already sees that no click will follow.
    // Neither touch callback is called on this path.
    data.eligibleForClick = false;
    if (data.pointerPress) {
      UiEventSystem::Execute<ui::PointerUpHandler>(data.pointerPress, [&](auto& h) { h.OnPointerUp(data); });
    }
    if (data.dragging) {
      UiEventSystem::Execute<ui::EndDragHandler>(data.pointerDrag, [&](auto& h) { h.OnEndDrag(data); });
    }
    Hover(data, nullptr);
  }
  _pointers.clear();
}

void FilteredInputModule::DeselectIfSelectionChanged(UiObject* pressed) {
  // Pressing anything that is not a selectable control clears the selection.
  UiObject* selectable = UiEventSystem::GetEventHandler<ui::SelectHandler>(pressed);
  if (selectable != _events.currentSelectedGameObject()) _events.SetSelectedGameObject(nullptr);
}

void FilteredInputModule::Press(PointerEventData& data, double time) {
  UiObject* hit = data.hit;
  data.eligibleForClick = true;
  data.delta = glm::vec2(0.0f);
  data.dragging = false;
  data.useDragThreshold = true;
  data.used = false;
  data.pressPosition = data.position;
  DeselectIfSelectionChanged(hit);
  Hover(data, hit);

  UiObject* target = UiEventSystem::GetEventHandler<ui::PointerDownHandler>(hit);
  const bool handlesDown = target != nullptr;
  if (!target) target = UiEventSystem::GetEventHandler<ui::PointerClickHandler>(hit);
  const Clickability clickability = IsClickable(target, true, false);
  // A target found only through its click handler gets no OnPointerDown, but it is still
  // remembered as the pressed object below.
  if (clickability.clickable && handlesDown) {
    UiEventSystem::Execute<ui::PointerDownHandler>(target, [&](auto& h) { h.OnPointerDown(data); });
  }

  // The count lives in the module because a finger's entry is erased on lifting. Each press is
  // timed against the one before it, so three quick presses on one target count 1, 2, 3; another
  // target or a longer pause starts again at 1.
  const bool again = target && target == _lastPressed && time - _lastPressTime < kDoubleClickSeconds;
  data.clickCount = again ? _lastPressCount + 1 : 1;
  _lastPressCount = data.clickCount;
  _lastPressed = target;
  _lastPressTime = time;
  data.clickTime = time;
  // Stored even when the filter refuses the target, since Release needs it to report the blocked
  // click through onTouchUnhandled.
  data.pointerPress = target;
  data.rawPointerPress = hit;

  UiObject* dragTarget = UiEventSystem::GetEventHandler<ui::DragHandler>(hit);
  // A refused drag target is dropped here, and Drag does nothing without one, so the filter need
  // not be asked again during the move.
  data.pointerDrag = IsClickable(dragTarget, true, false).clickable ? dragTarget : nullptr;
  if (data.pointerDrag) {
    UiEventSystem::Execute<ui::InitializePotentialDragHandler>(data.pointerDrag,
                                                               [&](auto& h) { h.OnInitializePotentialDrag(data); });
  }
}

void FilteredInputModule::Release(PointerEventData& data, bool isMouse) {
  UiObject* pressed = data.pointerPress;
  // pressed is null once a drag has taken the press over; IsClickable then returns its default,
  // and no second OnPointerUp goes out.
  const Clickability c = IsClickable(pressed, false, true);
  if (c.clickable) UiEventSystem::Execute<ui::PointerUpHandler>(pressed, [&](auto& h) { h.OnPointerUp(data); });

  UiObject* clickHandlerNow = UiEventSystem::GetEventHandler<ui::PointerClickHandler>(data.hit);
  // A click needs the release to land on the same click handler as the press. Sliding off the
  // control before lifting therefore cancels it, and neither touch callback is called.
  if (pressed && pressed == clickHandlerNow && data.eligibleForClick) {
    if (c.clickable) {
      _lastClickCount = data.clickCount;
      UiEventSystem::Execute<ui::PointerClickHandler>(pressed, [&](auto& h) { h.OnPointerClick(data); });
      if (c.main && onTouchHandled) onTouchHandled();
    } else if (onTouchUnhandled) {
      onTouchUnhandled();
    }
  } else if (c.clickable && data.dragging) {
    UiEventSystem::ExecuteHierarchy<ui::DropHandler>(data.hit, [&](auto& h) { h.OnDrop(data); });
  }

  data.eligibleForClick = false;
  data.pointerPress = nullptr;
  data.rawPointerPress = nullptr;
  // The drag ends after the click or drop has been delivered, so those handlers still see dragging
  // and pointerDrag as they were.
  if (data.dragging && data.pointerDrag) {
    UiEventSystem::Execute<ui::EndDragHandler>(data.pointerDrag, [&](auto& h) { h.OnEndDrag(data); });
  }
  data.dragging = false;
  data.pointerDrag = nullptr;
  // A lifted finger hovers nothing; the mouse stays where it is.
  Hover(data, isMouse ? data.hit : nullptr);
}

void FilteredInputModule::Drag(PointerEventData& data) {
  if (!data.pointerDrag) return;
  if (!data.dragging) {
    const float threshold = data.useDragThreshold ? _events.pixelDragThreshold : 0.0f;
    // Measured from the press position and not from the last move, so many small steps add up.
    // With a threshold of 10, moves of 4, 4 and 4 in one direction start the drag on the third.
    if (glm::distance(data.pressPosition, data.position) < threshold) return;
    UiEventSystem::Execute<ui::BeginDragHandler>(data.pointerDrag, [&](auto& h) { h.OnBeginDrag(data); });
    data.dragging = true;
  }
  // A drag handled above the pressed object (a list under a button) takes
  // the press over: the button is let go and will not click. It hears of
  // the withdrawn click in the release itself.
  if (data.pointerPress && data.pointerPress != data.pointerDrag) {
    data.eligibleForClick = false;
    UiEventSystem::Execute<ui::PointerUpHandler>(data.pointerPress, [&](auto& h) { h.OnPointerUp(data); });
    data.pointerPress = nullptr;
    data.rawPointerPress = nullptr;
  }
  UiEventSystem::Execute<ui::DragHandler>(data.pointerDrag, [&](auto& h) { h.OnDrag(data); });
}

// Sends exit and enter events for the difference between two parent chains. Moving from button A
// to button B inside one panel exits A and enters B, while the panel, found in both chains, hears
// nothing. Null as the new object exits the whole old chain.
void FilteredInputModule::Hover(PointerEventData& data, UiObject* entered) {
  if (entered == data.pointerEnter) return;
  std::set<UiObject*> newChain;
  for (UiObject* at = entered; at; at = at->parent()) newChain.insert(at);
  std::set<UiObject*> oldChain;
  for (UiObject* at = data.pointerEnter; at; at = at->parent()) {
    oldChain.insert(at);
    if (!newChain.count(at))
      UiEventSystem::Execute<ui::PointerExitHandler>(at, [&](auto& h) { h.OnPointerExit(data); });
  }
  data.pointerEnter = entered;
  for (UiObject* at = entered; at; at = at->parent()) {
    if (!oldChain.count(at))
      UiEventSystem::Execute<ui::PointerEnterHandler>(at, [&](auto& h) { h.OnPointerEnter(data); });
  }
}

void FilteredInputModule::UpdateModule() {
  // Pointer events may report several mouse positions between frames; sampling once per frame lets
  // ShouldActivateModule compare this frame with the one before.
  m_LastMousePosition = m_MousePosition;
  m_MousePosition = _reportedMousePosition;
}

bool FilteredInputModule::ShouldActivateModule(const engine::Input& keys) const {
  using engine::Key;
  return m_ForceModuleActive || keys.GetKeyDown(Key::Return) || keys.GetKeyDown(Key::Space) ||
         keys.GetKeyDown(Key::Escape) || RawMoveVector(keys) != glm::vec2(0.0f) ||
         m_MousePosition != m_LastMousePosition || !_pointers.empty();
}

void FilteredInputModule::ActivateModule() {
  m_LastMousePosition = m_MousePosition;
  UiObject* selected = _events.currentSelectedGameObject();
  if (!selected) selected = _events.firstSelectedGameObject;
  _events.SetSelectedGameObject(selected);
}

void FilteredInputModule::DeactivateModule() { _events.SetSelectedGameObject(nullptr); }

void FilteredInputModule::Process(const engine::Input& keys, double time) {
  // A selected object that uses the update event keeps the keys to itself: no move or submit
  // follows in that frame. A move that was used holds back submit in the same way.
  const bool usedEvent = SendUpdateEventToSelectedObject();
  if (_events.sendNavigationEvents && !usedEvent) {
    if (!SendMoveEventToSelectedObject(keys, time)) SendSubmitEventToSelectedObject(keys);
  }
}

void FilteredInputModule::RunFrame(const engine::Input& keys, double time) {
  // Must come before the activation test, which compares the two mouse positions shifted here.
  UpdateModule();
  if (!_moduleActive && ShouldActivateModule(keys)) {
    ActivateModule();
    _moduleActive = true;
  }
  if (_moduleActive) Process(keys, time);
}

// Returns null for an unknown id. The result points into _pointers and must not be kept past the
// lift of a finger or CancelPointers.
const PointerEventData* FilteredInputModule::pointer(long long id) const {
  auto it = _pointers.find(id);
  return it == _pointers.end() ? nullptr : &it->second;
}

bool FilteredInputModule::SendUpdateEventToSelectedObject() {
  bool used = false;
  UiEventSystem::Execute<ui::UpdateSelectedHandler>(_events.currentSelectedGameObject(),
                                                    [&](auto& h) { used = h.OnUpdateSelected() || used; });
  return used;
}

glm::vec2 FilteredInputModule::RawMoveVector(const engine::Input& keys) const {
  using engine::Key;
  glm::vec2 move(0.0f);
  if (keys.GetKey(Key::Left)) move.x -= 1.0f;
  if (keys.GetKey(Key::Right)) move.x += 1.0f;
  if (keys.GetKey(Key::Up)) move.y += 1.0f;
  if (keys.GetKey(Key::Down)) move.y -= 1.0f;
  return move;
}

bool FilteredInputModule::SendMoveEventToSelectedObject(const engine::Input& keys, double time) {
  using engine::Key;
  const glm::vec2 movement = RawMoveVector(keys);
  if (movement == glm::vec2(0.0f)) {
    // Letting go of the keys resets the count, so the next press waits for the full repeat delay
    // again.
    m_ConsecutiveMoveCount = 0;
    return false;
  }
  const float now = static_cast<float>(time);
  const bool pressedNow = keys.GetKeyDown(Key::Left) || keys.GetKeyDown(Key::Right) || keys.GetKeyDown(Key::Up) ||
                          keys.GetKeyDown(Key::Down);
  // Positive for the same direction or one within 90 degrees: from Right to Right plus Up it
  // holds, from Right to Up the product is 0 and the move counts as new.
  const bool similarDirection = glm::dot(movement, m_LastMoveVector) > 0.0f;
  bool allow = pressedNow;
  if (!allow) {
    // Held keys repeat: after the repeat delay for the first repeat, then
    // at the repeat rate.
    allow = similarDirection && m_ConsecutiveMoveCount == 1 ? now > m_PrevActionTime + m_RepeatDelay
                                                            : now > m_PrevActionTime + 1.0f / m_InputActionsPerSecond;
  }
  if (!allow) return false;

  ui::AxisEventData axis;
  axis.moveVector = movement;
  // An exact diagonal counts as vertical: (1, 1) gives Up.
  if (std::abs(movement.x) > std::abs(movement.y)) {
    axis.moveDir = movement.x > 0 ? ui::MoveDirection::Right : ui::MoveDirection::Left;
  } else {
    axis.moveDir = movement.y > 0 ? ui::MoveDirection::Up : ui::MoveDirection::Down;
  }
  UiObject* selected = _events.currentSelectedGameObject();
  UiObject* next = nullptr;
  UiEventSystem::Execute<ui::MoveHandler>(selected, [&](ui::MoveHandler& h) {
    h.OnMove(axis);
    if (auto* selectable = dynamic_cast<ui::UiSelectable*>(&h); selectable && selectable->navigationTarget()) {
      next = &selectable->navigationTarget()->object();
    }
  });
  // Applied after Execute has returned, so the selection does not change while the old object's
  // handlers are still being called.
  if (next) _events.SetSelectedGameObject(next);
  // A turn restarts the count, which the next line makes 1, so the new direction also waits for
  // the repeat delay.
  if (!similarDirection) m_ConsecutiveMoveCount = 0;
  ++m_ConsecutiveMoveCount;
  m_PrevActionTime = now;
  m_LastMoveVector = movement;
  return axis.used;
}

bool FilteredInputModule::SendSubmitEventToSelectedObject(const engine::Input& keys) {
  using engine::Key;
  UiObject* selected = _events.currentSelectedGameObject();
  if (!selected) return false;
  bool used = false;
  if (keys.GetKeyDown(Key::Return) || keys.GetKeyDown(Key::Space)) {
    used = UiEventSystem::Execute<ui::SubmitHandler>(selected, [](auto& h) { h.OnSubmit(); });
  }
  if (keys.GetKeyDown(Key::Escape)) {
    // Execute stands first so that cancel is sent even when submit was used in the same frame.
    used = UiEventSystem::Execute<ui::CancelHandler>(selected, [](auto& h) { h.OnCancel(); }) || used;
  }
  return used;
}

}  // namespace input
