#pragma once

#include <string>

namespace audio {

class AudioMixer;

// A mixer's input that sound players route to; several groups of one mixer
// share the mixer's exposed parameters.
struct AudioMixerGroup {
  std::string name;
  AudioMixer* audioMixer = nullptr;
};

}  // namespace audio
