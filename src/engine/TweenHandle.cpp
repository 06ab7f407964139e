/*
 * Forwards calls from game code to a tween that may no longer exist. Each method asks lock() for
 * it first; when there is none, setters and commands do nothing and queries give false or zero.
 * Setters return the handle so that calls can be chained.
 */
#include "engine/TweenHandle.h"

#include <utility>

#include "engine/SceneObject.h"

namespace engine {

TweenHandle& TweenHandle::SetEase(Ease ease, std::optional<float> parameter) {
  if (auto tween = lock()) {
    tween->ease = ease;
    tween->easeParameter = parameter;
  }
  return *this;
}

TweenHandle& TweenHandle::SetDelay(float seconds) {
  // Negative delays, and NaN, become zero.
  if (auto tween = lock()) tween->delay = seconds > 0.0f ? seconds : 0.0f;
  return *this;
}

TweenHandle& TweenHandle::SetLoops(int loops, Tween::LoopType type) {
  if (auto tween = lock()) {
    // Any negative count is stored as -1, meaning forever; 0 is kept, and Tween treats it as one
    // loop.
    tween->loops = loops < 0 ? -1 : loops;
    tween->loopType = type;
  }
  return *this;
}

TweenHandle& TweenHandle::SetId(std::string id) {
  if (auto tween = lock()) tween->id = std::move(id);
  return *this;
}

TweenHandle& TweenHandle::SetTarget(const void* target) {
  if (auto tween = lock()) tween->target = target;
  return *this;
}

TweenHandle& TweenHandle::SetLink(const SceneObject& object) {
  if (auto tween = lock()) tween->SetLink(&object);
  return *this;
}

TweenHandle& TweenHandle::OnStart(Tween::Callback callback) {
  // Each event has a single slot, so a second call replaces the earlier callback.
  if (auto tween = lock()) tween->onStart = std::move(callback);
  return *this;
}

TweenHandle& TweenHandle::OnUpdate(Tween::Callback callback) {
  if (auto tween = lock()) tween->onUpdate = std::move(callback);
  return *this;
}

TweenHandle& TweenHandle::OnComplete(Tween::Callback callback) {
  if (auto tween = lock()) tween->onComplete = std::move(callback);
  return *this;
}

TweenHandle& TweenHandle::OnKill(Tween::Callback callback) {
  if (auto tween = lock()) tween->onKill = std::move(callback);
  return *this;
}

void TweenHandle::Kill(bool complete) {
  auto tween = lock();
  if (!tween) return;
  if (complete) {
    tween->Complete();
  } else {
    tween->Kill();
  }
}

void TweenHandle::Complete() {
  if (auto tween = lock()) tween->Complete();
}

void TweenHandle::Pause() {
  if (auto tween = lock()) tween->paused = true;
}

void TweenHandle::Play() {
  if (auto tween = lock()) tween->paused = false;
}

TweenHandle& TweenHandle::SetAutoKill(bool autoKill) {
  if (auto tween = lock()) tween->autoKill = autoKill;
  return *this;
}

bool TweenHandle::Restart() {
  auto tween = lock();
  return tween && tween->Restart();
}

bool TweenHandle::PlayBackwards() {
  auto tween = lock();
  return tween && tween->PlayBackwards();
}

bool TweenHandle::IsCompleted() const {
  auto tween = lock();
  return tween && tween->IsCompleted();
}

bool TweenHandle::IsActive() const {
  auto tween = lock();
  // The link is checked too because a tween is dropped only at its next step, after its object has
  // gone.
  return tween && !tween->IsFinished() && !tween->LinkGone();
}

bool TweenHandle::IsPlaying() const {
  auto tween = lock();
  // IsActive comes first, so `paused` is read only when there is a tween. One still in its delay
  // counts as playing.
  return IsActive() && !tween->paused;
}

float TweenHandle::Duration() const {
  auto tween = lock();
  return tween ? static_cast<float>(tween->duration()) : 0.0f;
}

float TweenHandle::Elapsed() const {
  auto tween = lock();
  // Includes the delay and all loops, unlike Duration: with delay 1 and duration 2 it can reach 3.
  return tween ? static_cast<float>(tween->elapsed) : 0.0f;
}

}  // namespace engine
