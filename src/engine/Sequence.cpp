/*
 * Plays child tweens on one shared timeline. Placing calls build a list sorted by start time and
 * keep the tween's duration equal to the sequence's length; they work only until the sequence
 * begins. Each Render then walks that list from the front and moves the steps already reached to
 * their own local time. Steps can run callbacks that end the sequence, so the loops check for that
 * and hold the step they are running.
 */
#include "engine/Sequence.h"

#include <algorithm>
#include <utility>

#include "engine/Tweener.h"

namespace engine {
namespace {
// Lets a step at 1.0 start when rounding has left the time at 0.9999995.
constexpr double kSequenceTimeTolerance = 1e-6;

bool ContainsDeep(Tween& root, const Tween& wanted) {
  bool found = false;
  root.ForEachChild([&](Tween& child) {
    if (!found && (&child == &wanted || ContainsDeep(child, wanted))) found = true;
  });
  return found;
}
}  // namespace

Sequence::Sequence() : Tween(0.0) { ease = Ease::Linear; }

bool Sequence::CanEdit() const { return !HasBegun() && !IsFinished(); }

bool Sequence::CanPlace(const std::shared_ptr<Tween>& tween) const {
  if (!CanEdit() || !tween || tween.get() == this) return false;
  if (tween->nested || tween->HasBegun() || tween->IsFinished()) return false;
  // If A already holds B, placing A into B would close a ring of shared pointers that never frees
  // itself and that walks over the children would never leave.
  return !ContainsDeep(*tween, *this);
}

void Sequence::Place(double atTime, const std::shared_ptr<Tween>& tween, bool beforeEqual) {
  tween->nested = true;
  // With steps at 0, 1, 1 and 2, a new one at 1 goes after both equal ones, or ahead of them when
  // beforeEqual is set.
  auto at = std::find_if(_steps.begin(), _steps.end(),
                         [&](const Step& step) { return beforeEqual ? step.start >= atTime : step.start > atTime; });
  _steps.insert(at, Step{atTime, tween});
  _length = std::max(_length, atTime + tween->FullDuration());
  SetDuration(_length);
  _lastPlacedAt = atTime;
}

std::shared_ptr<Tween> Sequence::MakeCallbackStep(Callback callback) {
  // A callback becomes a zero-length tween, so it follows the same ordering as other steps and
  // adds nothing to the length.
  return std::make_shared<Tweener>(0.0, [callback = std::move(callback)]() {
    if (callback) callback();
    return Tweener::Applier();
  });
}

bool Sequence::Append(const std::shared_ptr<Tween>& tween) {
  if (!CanPlace(tween)) return false;
  Place(_length, tween, false);
  return true;
}

bool Sequence::Join(const std::shared_ptr<Tween>& tween) {
  if (!CanPlace(tween)) return false;
  Place(_lastPlacedAt, tween, false);
  return true;
}

bool Sequence::Insert(double atTime, const std::shared_ptr<Tween>& tween) {
  if (!CanPlace(tween)) return false;
  Place(std::max(0.0, atTime), tween, false);
  return true;
}

bool Sequence::Prepend(const std::shared_ptr<Tween>& tween) {
  if (!CanPlace(tween)) return false;
  // Room is made first: with a step at 0 and length 2, prepending 0.5 moves that step to 0.5 and
  // the length to 2.5. A following Join then starts at 0, with the new tween.
  PrependInterval(tween->FullDuration());
  Place(0.0, tween, true);
  return true;
}

bool Sequence::AppendCallback(Callback callback) { return Append(MakeCallbackStep(std::move(callback))); }

bool Sequence::InsertCallback(double atTime, Callback callback) {
  return Insert(atTime, MakeCallbackStep(std::move(callback)));
}

bool Sequence::PrependCallback(Callback callback) {
  if (!CanEdit()) return false;
  Place(0.0, MakeCallbackStep(std::move(callback)), true);
  return true;
}

bool Sequence::AppendInterval(double seconds) {
  if (!CanEdit()) return false;
  // Only the end moves: at length 2, an interval of 0.5 makes the next Append start at 2.5, while
  // Join still lines up with the last placed step.
  _length += std::max(0.0, seconds);
  SetDuration(_length);
  return true;
}

bool Sequence::PrependInterval(double seconds) {
  if (!CanEdit()) return false;
  seconds = std::max(0.0, seconds);
  for (Step& step : _steps) step.start += seconds;
  _length += seconds;
  _lastPlacedAt += seconds;
  SetDuration(_length);
  return true;
}

bool Sequence::Contains(const Tween& tween) const {
  return std::any_of(_steps.begin(), _steps.end(), [&](const Step& step) { return step.tween.get() == &tween; });
}

void Sequence::ForEachChild(const std::function<void(Tween&)>& visit) {
  for (const Step& step : _steps) visit(*step.tween);
}

void Sequence::Render(double loopTime, bool backwards) {
  double time = loopTime;
  if (ease != Ease::Linear && _length > 0.0) {
    // Some eases overshoot, so the bent time is held between 0 and the length.
    time = std::clamp(
        static_cast<double>(ApplyEase(ease, static_cast<float>(loopTime / _length), easeParameter)) * _length, 0.0,
        _length);
  }
  // Steps may add tweens to the manager, never to this sequence: indices hold.
  for (size_t i = 0; i < _steps.size(); ++i) {
    if (IsFinished()) return;
    const Step& step = _steps[i];
    // The steps are sorted, so none after this one is due either.
    if (step.start > time + kSequenceTimeTolerance) break;
    if (step.tween->IsFinished()) continue;
    std::shared_ptr<Tween> keep = step.tween;  // a callback may kill this sequence
    keep->Goto(time - step.start);
  }
}

void Sequence::Finish() {
  for (size_t i = 0; i < _steps.size(); ++i) {
    if (IsFinished()) return;
    std::shared_ptr<Tween> keep = _steps[i].tween;
    if (!keep->IsFinished()) keep->Complete();
  }
}

void Sequence::StopChildren(bool silently) {
  for (size_t i = 0; i < _steps.size(); ++i) {
    // Unlike Finish, this goes on through every step even if the sequence has ended.
    std::shared_ptr<Tween> keep = _steps[i].tween;
    if (silently) {
      keep->Drop();
    } else {
      keep->Kill();
    }
  }
}

}  // namespace engine
