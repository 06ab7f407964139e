/*
 * Gets an applier from the starter when the tween begins, then feeds it eased progress.
 */
#include "engine/Tweener.h"

#include <utility>

namespace engine {

Tweener::Tweener(double duration, Starter starter) : Tween(duration), _starter(std::move(starter)) {}

void Tweener::Begin() {
  if (_starter) _apply = _starter();
}

void Tweener::Render(double loopTime, bool backwards) {
  // A zero duration counts as fully played, which also avoids dividing by zero.
  float progress = duration() > 0.0 ? static_cast<float>(loopTime / duration()) : 1.0f;
  // Flipped before easing, so a backward loop retraces the same curve.
  if (backwards) progress = 1.0f - progress;
  Show(ApplyEase(ease, progress, easeParameter));
}

void Tweener::Finish() { Show(ApplyEase(ease, EndsBackwards() ? 0.0f : 1.0f, easeParameter)); }

void Tweener::Show(float progress) {
  if (_apply) _apply(progress);
}

}  // namespace engine
