/*
 * Makes a tab follow its toggle: the toggle holds the state, and its change signal starts the
 * animation to the matching look. Select and Deselect only switch the toggle. Each run is linear
 * in time, and the size, colours, name and corner radius take their own shares of it; Update has
 * to be called for it to advance.
 */
#include "ui/MarketToggleButton.h"

#include <algorithm>

#include "engine/Ease.h"
#include "engine/ui/UiCanvasGroup.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiLayoutElement.h"
#include "engine/ui/UiObject.h"
#include "engine/ui/UiPanel.h"
#include "engine/ui/UiToggle.h"

namespace ui {
namespace {

// The share of a run from `start` to `end` (fractions of the whole) at `t`.
float Share(float t, float start, float end) { return std::clamp((t - start) / (end - start), 0.0f, 1.0f); }

}  // namespace

// Looked up on first use and kept. IsSelected and interactable read only the kept pointer, so they
// answer false until this has found a toggle.
engine::ui::UiToggle* MarketToggleButton::Toggle() {
  if (!_toggle) _toggle = object().GetComponent<engine::ui::UiToggle>();
  return _toggle;
}

void MarketToggleButton::Initialize() {
  SubscribeToEvents();
  Snap();
}

// Without a toggle `_subscribed` stays false, so Update tries again on the next frame.
void MarketToggleButton::SubscribeToEvents() {
  UnSubscribeToEvents();
  engine::ui::UiToggle* toggle = Toggle();
  if (!toggle) return;
  _subscription = toggle->onValueChanged.Subscribe([this](bool on) {
    if (on) {
      OnSelected();
    } else {
      OnDeselected();
    }
  });
  _subscribed = true;
}

void MarketToggleButton::UnSubscribeToEvents() {
  if (_subscribed && Toggle()) Toggle()->onValueChanged.Unsubscribe(_subscription);
  _subscribed = false;
}

void MarketToggleButton::Select() {
  if (Toggle()) Toggle()->SetIsOn(true);
}

void MarketToggleButton::Deselect() {
  if (Toggle()) Toggle()->SetIsOn(false);
}

bool MarketToggleButton::IsSelected() const { return _toggle && _toggle->isOn(); }

bool MarketToggleButton::interactable() const { return _toggle && _toggle->interactable; }

void MarketToggleButton::Update(float deltaTime) {
  if (!_subscribed) {
    Initialize();
    Snap();
  }
  _animation.Advance(deltaTime);
}

// Halfway with the default sizes, t = 0.5 gives 225 by 150. Without a layout element the object's
// own rect takes the size.
void MarketToggleButton::ApplySize(float t) {
  const glm::vec2 size = _normalSize + (_expandedSize - _normalSize) * t;
  if (_element) {
    _element->preferredWidth = size.x;
    _element->preferredHeight = size.y;
  } else {
    object().rect.sizeDelta = size;
  }
}

void MarketToggleButton::ApplyColors(float t) {
  if (_background) _background->color = glm::mix(_normalBackgroundColor, _expandedBackgroundColor, t);
  if (_icon) _icon->tint = glm::mix(_normalIconColor, _expandedIconColor, t);
}

void MarketToggleButton::SetNameAlpha(float alpha) {
  if (_nameGroup) _nameGroup->alpha = alpha;
}

void MarketToggleButton::Snap() {
  const float t = IsSelected() ? 1.0f : 0.0f;
  ApplySize(t);
  ApplyColors(t);
  SetNameAlpha(t);
  if (_background) _background->cornerRadius = IsSelected() ? _expandedRadius : _normalRadius;
}

// The name starts from its present alpha, so a fade-out cut short does not make it jump. It waits
// until t = 0.75; at 0.875 it is halfway to opaque. onSelected is raised when the run ends, not at
// the tap.
void MarketToggleButton::OnSelected() {
  const float fromAlpha = _nameGroup ? _nameGroup->alpha : 1.0f;
  if (_background) _background->cornerRadius = _expandedRadius;
  _animation.Start(
      kAnimationSeconds, engine::Ease::Linear,
      [this, fromAlpha](float t) {
        ApplySize(engine::ApplyEase(engine::Ease::OutQuad, t));
        ApplyColors(t);
        SetNameAlpha(fromAlpha + (1.0f - fromAlpha) * Share(t, 0.75f, 1.0f));
      },
      [this] { onSelected.Emit(*this); });
}

void MarketToggleButton::OnDeselected() {
  const float fromAlpha = _nameGroup ? _nameGroup->alpha : 0.0f;
  _animation.Start(
      kAnimationSeconds, engine::Ease::Linear,
      [this, fromAlpha](float t) {
        SetNameAlpha(fromAlpha * (1.0f - Share(t, 0.0f, 0.25f)));
        ApplyColors(1.0f - t);
        // Shrinking waits for the first tenth of the run. At t = 0.55 the share is 0.5, which
        // OutQuad turns into 0.75, so a quarter of the extra width is left: 187.5 with the default
        // sizes.
        ApplySize(1.0f - engine::ApplyEase(engine::Ease::OutQuad, Share(t, 0.1f, 1.0f)));
        if (t >= 0.9f && _background) _background->cornerRadius = _normalRadius;
      },
      [this] { onDeselected.Emit(*this); });
}

}  // namespace ui
