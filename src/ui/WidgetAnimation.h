#pragma once

#include <functional>

#include "engine/Ease.h"

namespace ui {

// One eased run from 0 to 1 over a duration, stepped by the widget's own
// frame update; `onStep` gets the eased progress, `onComplete` runs once at
// the end. A widget keeps one per animated property and restarts it, which
// also stops the run before.
class WidgetAnimation {
 public:
  void Start(float duration, engine::Ease ease, std::function<void(float)> onStep,
             std::function<void()> onComplete = {}, float easeParameter = -1.0f);
  void Stop() { _running = false; }
  bool running() const { return _running; }
  void Advance(float deltaTime);

 private:
  bool _running = false;
  float _elapsed = 0.0f;
  float _duration = 0.0f;
  float _easeParameter = -1.0f;
  engine::Ease _ease = engine::Ease::Linear;
  std::function<void(float)> _onStep;
  std::function<void()> _onComplete;
};

}  // namespace ui
