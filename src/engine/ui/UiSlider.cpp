/*
 * Maps a pointer position or a left or right key to a value in the slider's range, and places the
 * fill and the handle from that value. Pointer and key input both end in SetValue, which limits
 * the value and reports a change. The visuals are not touched there: ArrangeChildren reads the
 * normalized value when the children are laid out.
 */
#include "engine/ui/UiSlider.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/UiObject.h"

namespace engine::ui {

// An empty or reversed range gives 0 instead of a division by zero or a negative width.
float UiSlider::normalizedValue() const {
  return maxValue > minValue ? (_value - minValue) / (maxValue - minValue) : 0.0f;
}

// The limits are sorted first because std::clamp needs its lower bound not to exceed the upper. An
// unchanged value emits nothing, so dragging within one whole number stays silent.
void UiSlider::SetValue(float value) {
  float clamped = std::clamp(value, std::min(minValue, maxValue), std::max(minValue, maxValue));
  if (wholeNumbers) clamped = std::round(clamped);
  if (clamped == _value) return;
  _value = clamped;
  onValueChanged.Emit(_value);
}

void UiSlider::OnPointerDown(PointerEventData& e) {
  UiSelectable::OnPointerDown(e);
  if (IsInteractable()) SetFromPointer(e.position);
}

// The handle follows the finger from the first pixel.
void UiSlider::OnInitializePotentialDrag(PointerEventData& e) { e.useDragThreshold = false; }

void UiSlider::OnDrag(PointerEventData& e) {
  if (IsInteractable()) SetFromPointer(e.position);
}

// Up and down keep the navigation of the base class. Left and right change the value by 1, or by a
// tenth of the range: 0.1 for 0 to 1. They count as used even at the end of the range, so the
// selection stays here.
void UiSlider::OnMove(AxisEventData& e) {
  if (e.moveDir != MoveDirection::Left && e.moveDir != MoveDirection::Right) return UiSelectable::OnMove(e);
  if (!IsInteractable()) return;
  const float step = wholeNumbers ? 1.0f : (maxValue - minValue) * 0.1f;
  SetValue(_value + (e.moveDir == MoveDirection::Right ? step : -step));
  e.used = true;
}

// Works in local coordinates, so the canvas scale drops out. With a range of 0 to 10, a press a
// quarter of the way along gives 2.5, or 3 with whole numbers; a press beyond an end gives that
// end.
void UiSlider::SetFromPointer(glm::vec2 screen) {
  const glm::vec4 rect = object().localRect();
  if (rect.z <= 0.0f) return;
  const float t = std::clamp((object().ScreenToLocal(screen).x - rect.x) / rect.z, 0.0f, 1.0f);
  SetValue(minValue + t * (maxValue - minValue));
}

// Both objects follow the value through their anchors, as a fraction of the slider, so they need
// no width in pixels.
void UiSlider::ArrangeChildren(const UiCanvas&) {
  const float t = normalizedValue();
  if (fill) {
    fill->rect.anchorMin = {0.0f, 0.0f};
    fill->rect.anchorMax = {t, 1.0f};
    fill->rect.SetOffsets(glm::vec2(0.0f), glm::vec2(0.0f));
  }
  if (handle) {
    handle->rect.anchorMin = {t, 0.5f};
    handle->rect.anchorMax = {t, 0.5f};
    handle->rect.anchoredPosition = glm::vec2(0.0f);
  }
}

}  // namespace engine::ui
