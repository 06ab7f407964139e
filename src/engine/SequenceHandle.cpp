/*
 * Forwards chained building calls to a sequence that the handle does not own. Each call locks the
 * weak pointer for its own duration; when the sequence is gone, the call does nothing and logs
 * nothing. When the sequence is there but refuses the step, a warning names the operation. Either
 * way the same handle is returned, so a chain carries on past a step that was not placed.
 */
#include "engine/SequenceHandle.h"

#include <utility>

#include "engine/Log.h"

namespace engine {
namespace {
// A refusal is only logged: callers of the handle get no result to test.
void WarnRefused(bool placed, const char* what) {
  if (!placed)
    Log::Warning(std::string("Tween sequence: ") + what +
                 " refused (sequence already playing, or the tween is playing or placed elsewhere)");
}
}  // namespace

// A tween handle whose tween is gone locks to null, which the sequence refuses, so that case is
// logged too.
SequenceHandle& SequenceHandle::Append(const TweenHandle& tween) {
  if (auto sequence = _sequence.lock()) WarnRefused(sequence->Append(tween.lock()), "Append");
  return *this;
}

SequenceHandle& SequenceHandle::Join(const TweenHandle& tween) {
  if (auto sequence = _sequence.lock()) WarnRefused(sequence->Join(tween.lock()), "Join");
  return *this;
}

SequenceHandle& SequenceHandle::Insert(float atTime, const TweenHandle& tween) {
  if (auto sequence = _sequence.lock()) WarnRefused(sequence->Insert(atTime, tween.lock()), "Insert");
  return *this;
}

SequenceHandle& SequenceHandle::Prepend(const TweenHandle& tween) {
  if (auto sequence = _sequence.lock()) WarnRefused(sequence->Prepend(tween.lock()), "Prepend");
  return *this;
}

SequenceHandle& SequenceHandle::AppendCallback(Tween::Callback callback) {
  if (auto sequence = _sequence.lock()) WarnRefused(sequence->AppendCallback(std::move(callback)), "AppendCallback");
  return *this;
}

SequenceHandle& SequenceHandle::InsertCallback(float atTime, Tween::Callback callback) {
  if (auto sequence = _sequence.lock()) {
    WarnRefused(sequence->InsertCallback(atTime, std::move(callback)), "InsertCallback");
  }
  return *this;
}

SequenceHandle& SequenceHandle::PrependCallback(Tween::Callback callback) {
  if (auto sequence = _sequence.lock()) WarnRefused(sequence->PrependCallback(std::move(callback)), "PrependCallback");
  return *this;
}

// An interval brings no tween, so only a sequence that has begun or finished refuses it.
SequenceHandle& SequenceHandle::AppendInterval(float seconds) {
  if (auto sequence = _sequence.lock()) WarnRefused(sequence->AppendInterval(seconds), "AppendInterval");
  return *this;
}

SequenceHandle& SequenceHandle::PrependInterval(float seconds) {
  if (auto sequence = _sequence.lock()) WarnRefused(sequence->PrependInterval(seconds), "PrependInterval");
  return *this;
}

}  // namespace engine
