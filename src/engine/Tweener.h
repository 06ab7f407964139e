#pragma once

#include <functional>

#include "engine/Tween.h"

namespace engine {

// One tween of one value. What it animates is given as a starter: called
// when the tween begins, it reads the start value and returns the function
// that shows an eased progress (0 = start value, 1 = end value; Back and
// Elastic go beyond). A callback step is a tweener of duration 0 whose
// starter does the work.
class Tweener final : public Tween {
 public:
  using Applier = std::function<void(float progress)>;
  using Starter = std::function<Applier()>;

  Tweener(double duration, Starter starter);

 protected:
  void Begin() override;
  void Render(double loopTime, bool backwards) override;
  void Finish() override;

 private:
  void Show(float progress);

  Starter _starter;
  Applier _apply;
};

}  // namespace engine
