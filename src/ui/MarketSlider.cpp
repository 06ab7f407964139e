#include "ui/MarketSlider.h"

#include "engine/Ease.h"
#include "engine/ui/UiObject.h"
#include "engine/ui/UiPanel.h"
#include "engine/ui/UiSlider.h"

namespace ui {

bool MarketSlider::interacable() const { return _slider && _slider->interactable; }

float MarketSlider::value() const { return _slider ? _slider->value() : 0.0f; }

void MarketSlider::SetValue(float newValue) {
  if (!_slider) return;
  if (newValue > _slider->value()) OnValueChanged(newValue);
  _slider->SetValue(newValue);
}

// The slider tints its panel by its state every frame (a progress bar is
// never interactable, so it would wear the disabled grey): the colours of
// its states become the background too.
void MarketSlider::SetColor(glm::vec4 fillColor, glm::vec4 backgroundColor) {
  if (auto* own = object().GetComponent<engine::ui::UiPanel>()) own->color = backgroundColor;
  if (_slider && _slider->targetPanel) {
    auto& colors = _slider->colors;
    colors.normal = colors.highlighted = colors.selected = colors.disabled = backgroundColor;
    colors.pressed = glm::vec4(glm::vec3(backgroundColor) * 0.85f, backgroundColor.a);
  }
  if (_fill) _fill->color = fillColor;
  _fillColor = fillColor;
}

void MarketSlider::Update(float deltaTime) { _burst.Advance(deltaTime); }

void MarketSlider::OnValueChanged(float) {
  if (!_fill) return;
  ++_bursts;
  if (!_burst.running()) _fillColor = _fill->color;
  engine::ui::UiObject& fill = _fill->object();
  // A flash to bright and back (two half-flashes), the fill swelling with it.
  // The resting colour is read at each step: a colour set during the burst
  // is the one it ends on.
  _burst.Start(
      kBurstSeconds, engine::Ease::Flash,
      [this, &fill](float t) {
        const glm::vec4 rest = _fillColor;
        const glm::vec4 bright(glm::vec3(rest) + (glm::vec3(1.0f) - glm::vec3(rest)) * 0.6f, rest.a);
        _fill->color = rest + (bright - rest) * t;
        fill.rect.localScale = glm::vec2(1.0f, 1.0f + 0.3f * t);
      },
      {}, 2.0f);
}

}  // namespace ui
