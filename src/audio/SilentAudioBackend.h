#pragma once

#include <vector>

#include "audio/AudioBackend.h"

namespace audio {

// Plays nothing and finishes nothing: a started clip counts as playing until
// it is stopped, as a clip of unknown length would. The headless runner uses
// it, so the game logic runs the same with or without a sound device.
class SilentAudioBackend : public AudioBackend {
 public:
  void ReserveChannels(int count) override;
  bool Play(int channel, const AudioClip& clip, bool loop, float pitch) override;
  void Stop(int channel) override;
  bool IsPlaying(int channel) const override;
  void SetGain(int channel, float gain) override {}

 private:
  std::vector<bool> _playing;
};

}  // namespace audio
