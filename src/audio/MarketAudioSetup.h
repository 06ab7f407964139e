#pragma once

#include <string>

namespace engine {
class Scene;
}

namespace audio {

class AudioBackend;
class AudioSystem;

// The game's sound set: a "Music" mixer for the music and a "Sfx" mixer that
// every other category outputs to (one effects switch silences them all),
// the pool sizes, and the clips in `clipFolder` as "<name>.ogg".
struct MarketAudioSetup {
  static constexpr const char* kClipFolder = "audio";

  static void Apply(AudioSystem& audioSystem, const std::string& clipFolder);

  // The scene object "AudioSystem" with this sound set, initialised (pools
  // built, clips read ahead); InitializeSounds is left to the start-up. The
  // backend must outlive the scene.
  static AudioSystem& Create(engine::Scene& scene, AudioBackend& backend, const std::string& clipFolder);
};

}  // namespace audio
