#pragma once

#include <glm/glm.hpp>

#include "engine/ui/UiComponent.h"
#include "ui/WidgetAnimation.h"

namespace engine::ui {
class UiObject;
class UiPanel;
class UiSlider;
}  // namespace engine::ui

namespace ui {

// A progress slider that bursts when its value grows: the fill flashes
// bright and swells for a moment. A smaller or equal value is set quietly.
class MarketSlider : public engine::ui::UiComponent {
 public:
  static constexpr float kBurstSeconds = 0.35f;

  engine::ui::UiSlider* _slider = nullptr;
  engine::ui::UiPanel* _fill = nullptr;

  bool interacable() const;
  float value() const;
  void SetValue(float value);
  void SetColor(glm::vec4 fillColor, glm::vec4 backgroundColor);
  // Bursts played since the slider was made.
  int bursts() const { return _bursts; }

  void Update(float deltaTime) override;

  virtual void OnValueChanged(float value);

 private:
  WidgetAnimation _burst;
  glm::vec4 _fillColor{1.0f};
  int _bursts = 0;
};

}  // namespace ui
