#pragma once

#include "audio/AudioClip.h"

namespace audio {

// The platform's sound output, seen as numbered channels: the audio system
// reserves one channel per sound player, starts and stops clips on them and
// sets each channel's linear gain (0 silent, 1 as recorded). A backend that
// cannot play a clip says so once in the log and returns false.
class AudioBackend {
 public:
  virtual ~AudioBackend() = default;

  // Makes channels 0..count-1 usable; called once, before any other call.
  virtual void ReserveChannels(int count) = 0;
  // Reads a clip ahead of its first play, so that play does not wait for
  // the file; a clip that cannot be read is reported here.
  virtual void Preload(const AudioClip& clip) {}
  virtual bool Play(int channel, const AudioClip& clip, bool loop, float pitch) = 0;
  virtual void Stop(int channel) = 0;
  virtual bool IsPlaying(int channel) const = 0;
  virtual void SetGain(int channel, float gain) = 0;
};

}  // namespace audio
