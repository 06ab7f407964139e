#pragma once

#include <string>

#include "engine/Component.h"

namespace engine {

// A one-shot or looping visual effect at its object ("pay", "angry",
// "glow", ...). The game plays and stops it; the renderer shows it while
// it plays. `playCount` counts the plays, for tests and diagnostics.
class ParticleEffect : public Component {
 public:
  ParticleEffect() = default;
  explicit ParticleEffect(std::string effectName) : effect(std::move(effectName)) {}

  void Play() {
    playing = true;
    ++playCount;
  }
  void Stop() { playing = false; }

  std::string effect;
  bool playing = false;
  int playCount = 0;
};

}  // namespace engine
