#pragma once

#include <glm/glm.hpp>
#include <string>

#include "app/DrawList.h"

namespace app {

// The look of the scene's particle effects, made of small solids so they
// join the instanced draws: "pay" throws gold coins up, "angry" pops red
// puffs over a head, "booster" circles sparks around a counter, "glow"
// rings a car with a breathing gold beacon on the ground, "sparkle" bursts
// gold and white diamonds (a shop's level-up); any other effect rises as
// white sparkles.
class EffectSprites {
 public:
  // How long a one-shot effect shows after it starts playing.
  static constexpr double kOneShotSeconds = 1.2;

  // Looping effects show for as long as they play.
  static bool Loops(const std::string& effect);
  // Adds the effect `age` seconds after it started, at `origin`.
  static void Emit(const std::string& effect, double age, const glm::vec3& origin, DrawList::Batches& opaque,
                   DrawList::Batches& transparent);
};

}  // namespace app
