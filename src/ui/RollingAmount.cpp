#include "ui/RollingAmount.h"

#include <algorithm>

#include "engine/Ease.h"

namespace ui {

double RollingAmount::Follow(double target, double now) {
  if (!_started) {
    _started = true;
    _from = _to = target;
    _startTime = _endTime = now;
    return target;
  }
  if (target != _to) {
    const double shown = ShownAt(now);
    const bool dropping = _to < _from && now < _endTime;
    // A drop keeps its end when the amount moves again below the number
    // shown: more money than there is never shows for longer than a drop.
    if (target < shown) {
      _endTime = dropping ? _endTime : now + kDropSeconds;
    } else {
      _endTime = now + kRiseSeconds;
    }
    _from = shown;
    _to = target;
    _startTime = now;
  }
  return ShownAt(now);
}

double RollingAmount::ShownAt(double now) const {
  if (now >= _endTime) return _to;
  const auto progress = static_cast<float>(std::max(now - _startTime, 0.0) / (_endTime - _startTime));
  return _from + (_to - _from) * static_cast<double>(engine::ApplyEase(engine::Ease::OutQuad, progress));
}

}  // namespace ui
