/*
 * Turns frame time into eased progress: Start stores a run and its callbacks, and each Advance
 * steps it until the clamped progress reaches 1.
 */
#include "ui/WidgetAnimation.h"

#include <algorithm>
#include <optional>

namespace ui {

void WidgetAnimation::Start(float duration, engine::Ease ease, std::function<void(float)> onStep,
                            std::function<void()> onComplete, float easeParameter) {
  _running = true;
  _elapsed = 0.0f;
  _duration = duration;
  _ease = ease;
  _easeParameter = easeParameter;
  _onStep = std::move(onStep);
  _onComplete = std::move(onComplete);
  // A zero or negative duration finishes inside Start, with progress 1, without waiting for a
  // frame.
  if (_duration <= 0.0f) Advance(0.0f);
}

void WidgetAnimation::Advance(float deltaTime) {
  if (!_running) return;
  _elapsed += deltaTime;
  const float t = _duration <= 0.0f ? 1.0f : std::clamp(_elapsed / _duration, 0.0f, 1.0f);
  // A negative value, such as the default -1, is passed on as no parameter.
  const std::optional<float> parameter = _easeParameter >= 0.0f ? std::optional<float>(_easeParameter) : std::nullopt;
  if (_onStep) _onStep(engine::ApplyEase(_ease, t, parameter));
  if (t < 1.0f) return;
  _running = false;
  // Moved out first: the callback may start this animation again.
  auto complete = std::move(_onComplete);
  _onComplete = {};
  if (complete) complete();
}

}  // namespace ui
