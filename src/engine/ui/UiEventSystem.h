#pragma once

#include "engine/ui/UiEventHandlers.h"
#include "engine/ui/UiObject.h"

namespace engine::ui {

class UiCanvas;

// The canvas's event system: what is selected for key navigation, how far
// a press must move to become a drag, and how events find the components
// that answer them. The pointer module (input::FilteredInputModule) feeds it.
class UiEventSystem {
 public:
  explicit UiEventSystem(UiCanvas& canvas) : _canvas(canvas) {}

  UiCanvas& canvas() const { return _canvas; }

  // Screen pixels a press moves before it drags.
  float pixelDragThreshold = 10.0f;
  bool sendNavigationEvents = true;
  // Selected when the pointer module activates with nothing selected.
  UiObject* firstSelectedGameObject = nullptr;

  UiObject* currentSelectedGameObject() const { return _selected; }
  // Sends deselect to the old object and select to the new one.
  void SetSelectedGameObject(UiObject* selected);

  // Calls `send` on each component of `target` answering H; whether any did.
  template <class H, class F>
  static bool Execute(UiObject* target, F&& send) {
    if (!target || !target->activeInHierarchy()) return false;
    bool handled = false;
    for (const auto& component : target->components()) {
      if (auto* handler = dynamic_cast<H*>(component.get())) {
        send(*handler);
        handled = true;
      }
    }
    return handled;
  }
  // The nearest object from `from` up to the root that answers H, or null.
  template <class H>
  static UiObject* GetEventHandler(UiObject* from) {
    for (UiObject* at = from; at; at = at->parent()) {
      for (const auto& component : at->components()) {
        if (dynamic_cast<H*>(component.get())) return at;
      }
    }
    return nullptr;
  }
  // Sends to the nearest answering object up the hierarchy; that object.
  template <class H, class F>
  static UiObject* ExecuteHierarchy(UiObject* from, F&& send) {
    UiObject* target = GetEventHandler<H>(from);
    Execute<H>(target, std::forward<F>(send));
    return target;
  }

 private:
  UiCanvas& _canvas;
  UiObject* _selected = nullptr;
};

}  // namespace engine::ui
