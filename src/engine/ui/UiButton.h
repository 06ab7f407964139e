#pragma once

#include "engine/Signal.h"
#include "engine/ui/UiSelectable.h"

namespace engine::ui {

// A control that reports a completed click (a tap released over it, or
// submit while it is selected). With `repeatWhileHeld`, a press held past
// `repeatDelay` clicks every `repeatInterval` until it lifts, and the lift
// itself then adds no click (hold to buy level after level).
class UiButton : public UiSelectable, public PointerClickHandler, public SubmitHandler {
 public:
  Signal<> onClick;
  bool repeatWhileHeld = false;
  float repeatDelay = 0.4f;
  float repeatInterval = 0.1f;

  // Clicks since the button was made, for automated runs.
  int clicks() const { return _clicks; }

  void OnPointerDown(PointerEventData& e) override;
  void OnPointerClick(PointerEventData& e) override;
  void OnSubmit() override;
  void Update(float deltaTime) override;

 private:
  void Press();
  int _clicks = 0;
  float _heldFor = 0.0f;
  int _repeats = 0;
};

}  // namespace engine::ui
