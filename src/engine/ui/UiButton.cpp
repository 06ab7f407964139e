#include "engine/ui/UiButton.h"

namespace engine::ui {

void UiButton::OnPointerDown(PointerEventData& e) {
  UiSelectable::OnPointerDown(e);
  _heldFor = 0.0f;
  _repeats = 0;
}

void UiButton::OnPointerClick(PointerEventData& e) {
  e.used = true;
  // A held press has clicked already.
  if (_repeats == 0) Press();
}

void UiButton::Update(float deltaTime) {
  UiSelectable::Update(deltaTime);
  if (!repeatWhileHeld || !isPressed() || repeatInterval <= 0.0f) return;
  _heldFor += deltaTime;
  // Repeats due by now: the first at the delay, then one per interval.
  while (_heldFor >= repeatDelay + repeatInterval * static_cast<float>(_repeats)) {
    ++_repeats;
    Press();
  }
}

void UiButton::OnSubmit() { Press(); }

void UiButton::Press() {
  if (!IsInteractable()) return;
  ++_clicks;
  onClick.Emit();
}

}  // namespace engine::ui
