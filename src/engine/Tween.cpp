/*
 * Drives one tween through its life from the time passed to Goto. Goto waits out the delay, begins
 * the tween once, then either completes it or renders a point within the current loop. Callbacks
 * may kill the tween, so the state is checked again after those that are followed by more work on
 * it.
 */
#include "engine/Tween.h"

#include <algorithm>
#include <cmath>
#include <memory>

namespace engine {
namespace {
// Frame steps are floats summed in double: a 0.1 s tween at 60 fps ends on
// the 6th frame, not the 7th because of rounding.
constexpr double kTweenTimeTolerance = 1e-6;
}  // namespace

Tween::Tween(double duration) : _duration(std::max(0.0, duration)) {}

double Tween::FullDuration() const {
  // Zero loops count as one. With delay 0.5, duration 1 and 3 loops the result is 3.5.
  const int loopCount = loops < 0 ? 1 : std::max(1, loops);
  return static_cast<double>(delay) + _duration * loopCount;
}

void Tween::SetLink(const SceneObject* object) {
  _link = ObjectRef(object);
  // Tells a tween that never had a link from one whose object is gone.
  _hasLink = object != nullptr;
}

void Tween::Fire(const Callback& callback) {
  if (callback) callback();
}

bool Tween::BeginOnce() {
  if (_state != State::Waiting) return !IsFinished();
  _state = State::Playing;
  Begin();
  Fire(onStart);
  return !IsFinished();  // a callback may have killed it
}

bool Tween::Goto(double time) {
  if (IsFinished()) return true;
  if (LinkGone()) {
    Drop();
    return true;
  }
  if (time + kTweenTimeTolerance < delay) return false;
  if (!BeginOnce()) return true;
  const double local = std::max(0.0, time - delay);
  const int loopCount = std::max(1, loops);
  if (loops >= 0 && local + kTweenTimeTolerance >= _duration * loopCount) {
    CompleteNow();
    return true;
  }
  const double loopLength = _duration;
  const double loopIndex = loopLength > 0.0 ? std::floor(local / loopLength) : 0.0;
  const double loopTime = local - loopIndex * loopLength;
  // Odd loops run backwards in a yoyo: with duration 2, local time 3 is loop 1 at 1 s, backwards.
  const bool backwards = loopType == LoopType::Yoyo && static_cast<long long>(loopIndex) % 2 == 1;
  Render(loopTime, backwards);
  if (IsFinished()) return true;
  Fire(onUpdate);
  return IsFinished();
}

void Tween::Complete() {
  if (IsFinished()) return;
  if (LinkGone()) {
    Drop();
    return;
  }
  if (!BeginOnce()) return;
  CompleteNow();
}

void Tween::CompleteNow() {
  Finish();
  if (IsFinished()) return;  // a step of a sequence killed it
  Fire(onUpdate);
  if (IsFinished()) return;
  // Set before the callbacks, so a Kill from inside onComplete returns early.
  _state = State::Completed;
  Fire(onComplete);
  Fire(onKill);
}

void Tween::Kill() {
  if (IsFinished()) return;
  if (LinkGone()) {
    Drop();
    return;
  }
  _state = State::Killed;
  StopChildren(false);
  Fire(onKill);
}

void Tween::Drop() {
  if (IsFinished()) return;
  _state = State::Killed;
  StopChildren(true);
}

bool Tween::Restart() {
  if (_state == State::Killed || nested || !CanReplay()) return false;
  if (_state == State::Completed) _state = State::Playing;
  _backwards = false;
  paused = false;
  elapsed = 0.0;
  // A waiting tween has not read its start values, so there is nothing to render yet.
  if (_state == State::Playing) Render(0.0, false);
  return true;
}

bool Tween::PlayBackwards() {
  if (_state == State::Killed || _state == State::Waiting || nested || !CanReplay()) return false;
  if (_state == State::Completed) {
    _state = State::Playing;
    // The clock must stand at the end to run down from there.
    elapsed = FullDuration();
  }
  _backwards = true;
  paused = false;
  return true;
}

void Tween::ReachedStart() {
  _backwards = false;
  paused = true;
}

}  // namespace engine
