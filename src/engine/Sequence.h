#pragma once

#include <memory>
#include <vector>

#include "engine/Tween.h"

namespace engine {

// A timeline of tweens, callbacks and intervals, itself a tween (so it
// nests in another sequence). Each step has a start time; a step begins,
// reading its start values, when the sequence's time reaches it, and ends
// when the sequence's time passes its full length. Steps at the same time
// run in the order they were placed. Build it before it begins: steps
// placed later are refused.
//
// A sequence's ease (Linear by default) bends its whole timeline; it should
// rise steadily (a step once ended is not replayed). Sequences play once:
// loops are for single tweens.
class Sequence final : public Tween {
 public:
  Sequence();

  // Placing: each returns false (and places nothing) when the tween cannot
  // go here (already playing, already in a sequence, or this sequence).
  bool Append(const std::shared_ptr<Tween>& tween);
  bool Join(const std::shared_ptr<Tween>& tween);  // at the start of the last placed step
  bool Insert(double atTime, const std::shared_ptr<Tween>& tween);
  bool Prepend(const std::shared_ptr<Tween>& tween);  // pushes everything later
  bool AppendCallback(Callback callback);
  bool InsertCallback(double atTime, Callback callback);
  bool PrependCallback(Callback callback);  // at time 0, before the steps already there
  bool AppendInterval(double seconds);
  bool PrependInterval(double seconds);

  double length() const { return _length; }
  bool Contains(const Tween& tween) const;
  void ForEachChild(const std::function<void(Tween&)>& visit) override;

 protected:
  void Begin() override {}
  void Render(double loopTime, bool backwards) override;
  void Finish() override;
  void StopChildren(bool silently) override;
  bool CanReplay() const override { return false; }

 private:
  struct Step {
    double start;
    std::shared_ptr<Tween> tween;
  };
  bool CanPlace(const std::shared_ptr<Tween>& tween) const;
  bool CanEdit() const;
  void Place(double atTime, const std::shared_ptr<Tween>& tween, bool beforeEqual);
  static std::shared_ptr<Tween> MakeCallbackStep(Callback callback);

  std::vector<Step> _steps;  // ordered by start time
  double _length = 0.0;
  double _lastPlacedAt = 0.0;
};

}  // namespace engine
