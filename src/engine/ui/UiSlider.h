#pragma once

#include "engine/Signal.h"
#include "engine/ui/UiSelectable.h"

namespace engine::ui {

// A value between `minValue` and `maxValue` set by pressing or dragging
// along the slider from left to right, or by the left and right keys while
// selected. The `fill` object grows from the left edge to the value, the
// `handle` object sits at it.
class UiSlider : public UiSelectable, public InitializePotentialDragHandler, public DragHandler {
 public:
  float minValue = 0.0f;
  float maxValue = 1.0f;
  bool wholeNumbers = false;
  UiObject* fill = nullptr;
  UiObject* handle = nullptr;
  Signal<float> onValueChanged;

  float value() const { return _value; }
  float normalizedValue() const;
  void SetValue(float value);

  bool IsRaycastTarget() const override { return true; }
  void OnPointerDown(PointerEventData& e) override;
  void OnInitializePotentialDrag(PointerEventData& e) override;
  void OnDrag(PointerEventData& e) override;
  void OnMove(AxisEventData& e) override;
  void ArrangeChildren(const UiCanvas& canvas) override;

 private:
  void SetFromPointer(glm::vec2 screen);
  float _value = 0.0f;
};

}  // namespace engine::ui
