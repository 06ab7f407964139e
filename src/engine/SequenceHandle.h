#pragma once

#include "engine/Sequence.h"
#include "engine/TweenHandle.h"

namespace engine {

// A handle on a sequence: the placing operations on top of TweenHandle.
// A tween placed in a sequence leaves the manager's top level and plays on
// the sequence's timeline; it must not have begun yet (place it in the
// frame it is made). Placing into a sequence that has begun does nothing.
class SequenceHandle : public TweenHandle {
 public:
  SequenceHandle() = default;
  explicit SequenceHandle(std::weak_ptr<Sequence> sequence) : TweenHandle(sequence), _sequence(std::move(sequence)) {}

  SequenceHandle& Append(const TweenHandle& tween);
  // At the start time of the last placed step.
  SequenceHandle& Join(const TweenHandle& tween);
  SequenceHandle& Insert(float atTime, const TweenHandle& tween);
  // At time 0, pushing every step already placed later by its length.
  SequenceHandle& Prepend(const TweenHandle& tween);
  SequenceHandle& AppendCallback(Tween::Callback callback);
  SequenceHandle& InsertCallback(float atTime, Tween::Callback callback);
  // At time 0, before the steps already there.
  SequenceHandle& PrependCallback(Tween::Callback callback);
  SequenceHandle& AppendInterval(float seconds);
  SequenceHandle& PrependInterval(float seconds);

 private:
  std::weak_ptr<Sequence> _sequence;
};

}  // namespace engine
