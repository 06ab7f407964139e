/*
 * Keeps the list of running tweens, advances it once per Tick and carries out the group
 * operations. The factory calls append to the list; Tick moves each clock, has the tween show that
 * moment, then erases what is over. A tween placed in a sequence is marked nested: Tick passes it
 * by and drops it from the list, so from then on it is reached through its sequence. Kill, pause
 * and query calls share Matching, whose owning pointers stay valid while callbacks change the
 * list.
 */
#include "engine/TweenManager.h"

#include <algorithm>
#include <utility>

namespace engine {
namespace {
// A finished tween, or one whose linked object is gone, is skipped together with everything inside
// it. A matching sequence is pushed before its matching children.
void CollectMatching(Tween& tween, const std::function<bool(const Tween&)>& match,
                     std::vector<std::shared_ptr<Tween>>& found, const std::shared_ptr<Tween>& owner) {
  if (tween.IsFinished() || tween.LinkGone()) return;
  if (match(tween)) found.push_back(owner);
  tween.ForEachChild([&](Tween& child) {
    // The sequence owns its children; keep the owner alive, aliasing the child.
    CollectMatching(child, match, found, std::shared_ptr<Tween>(owner, &child));
  });
}
}  // namespace

void TweenManager::Tick(float deltaTime) {
  // Tweens made during this tick begin with the next one.
  const size_t count = _tweens.size();
  for (size_t i = 0; i < count; ++i) {
    std::shared_ptr<Tween> tween = _tweens[i];  // callbacks may add tweens and move the vector
    if (tween->nested || tween->IsFinished() || tween->paused) continue;
    if (tween->playingBackwards()) {
      // The clamp lands exactly on the delay, which the test below relies on: delay 0.5, elapsed
      // 0.6 and a step of 0.2 give 0.5, not 0.4.
      tween->elapsed = std::max(static_cast<double>(tween->delay), tween->elapsed - deltaTime);
      tween->Goto(tween->elapsed);
      if (tween->elapsed <= tween->delay) tween->ReachedStart();
      continue;
    }
    tween->elapsed += deltaTime;
    tween->Goto(tween->elapsed);
  }
  // A completed tween that is not auto-killed waits for a restart.
  std::erase_if(_tweens, [](const std::shared_ptr<Tween>& tween) {
    // Turning auto-kill off spares only a completed tween; a killed one is erased either way.
    // Erasing waits until the loop is over so that its indices hold.
    return tween->nested || (tween->IsFinished() && (tween->autoKill || !tween->IsCompleted()));
  });
}

TweenHandle TweenManager::Add(double duration, Tweener::Starter starter) {
  auto tween = std::make_shared<Tweener>(duration, std::move(starter));
  _tweens.push_back(tween);
  return TweenHandle(tween);
}

SequenceHandle TweenManager::Sequence() {
  auto sequence = std::make_shared<engine::Sequence>();
  _tweens.push_back(sequence);
  return SequenceHandle(sequence);
}

// Without a starter there is no applier either, so time passes and nothing is shown.
TweenHandle TweenManager::Delay(float seconds) { return Add(seconds, nullptr); }

TweenHandle TweenManager::Value(float from, float to, float duration, std::function<void(float)> onValue) {
  return Add(duration, [from, to, onValue = std::move(onValue)]() -> Tweener::Applier {
    // Progress is not clamped: from 10 to 20, 0.25 gives 12.5 and an overshooting 1.1 gives 21.
    return [from, to, onValue](float progress) {
      if (onValue) onValue(from + (to - from) * progress);
    };
  });
}

// A nested tween can still be on the list until the next Tick; skipping it here keeps it from
// being found twice.
std::vector<std::shared_ptr<Tween>> TweenManager::Matching(const std::function<bool(const Tween&)>& match) const {
  std::vector<std::shared_ptr<Tween>> found;
  for (const auto& tween : _tweens) {
    if (!tween->nested) CollectMatching(*tween, match, found, tween);
  }
  return found;
}

int TweenManager::KillByTarget(const void* target, bool complete) {
  int hit = 0;
  for (const auto& tween : Matching([target](const Tween& t) { return t.target == target; })) {
    // A callback fired earlier in this loop may have ended this tween, which then does not count
    // as hit.
    if (tween->IsFinished()) continue;
    complete ? tween->Complete() : tween->Kill();
    ++hit;
  }
  return hit;
}

int TweenManager::KillById(std::string_view id, bool complete) {
  int hit = 0;
  for (const auto& tween : Matching([id](const Tween& t) { return t.id == id; })) {
    if (tween->IsFinished()) continue;
    complete ? tween->Complete() : tween->Kill();
    ++hit;
  }
  return hit;
}

int TweenManager::CompleteByTarget(const void* target) { return KillByTarget(target, true); }

int TweenManager::CompleteById(std::string_view id) { return KillById(id, true); }

// The result counts matches, including those that were paused already.
int TweenManager::PauseById(std::string_view id) {
  auto found = Matching([id](const Tween& t) { return t.id == id; });
  for (const auto& tween : found) tween->paused = true;
  return static_cast<int>(found.size());
}

int TweenManager::PlayById(std::string_view id) {
  auto found = Matching([id](const Tween& t) { return t.id == id; });
  for (const auto& tween : found) tween->paused = false;
  return static_cast<int>(found.size());
}

bool TweenManager::IsTweening(const void* target) const {
  return !Matching([target](const Tween& t) { return t.target == target; }).empty();
}

bool TweenManager::IsTweeningId(std::string_view id) const {
  return !Matching([id](const Tween& t) { return t.id == id; }).empty();
}

size_t TweenManager::count() const {
  return static_cast<size_t>(std::count_if(_tweens.begin(), _tweens.end(), [](const std::shared_ptr<Tween>& t) {
    return !t->nested && !t->IsFinished() && !t->LinkGone();
  }));
}

void TweenManager::Clear() {
  // The list is emptied before the first Drop, so nothing that happens during the walk can disturb
  // it.
  auto all = std::move(_tweens);
  _tweens.clear();
  for (const auto& tween : all) tween->Drop();
}

}  // namespace engine
