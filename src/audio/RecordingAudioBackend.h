#pragma once

#include <string>
#include <vector>

#include "audio/AudioBackend.h"

namespace audio {

// Records every call, so tests can say what would have been heard. A clip
// plays until it is stopped or a test calls Finish on its channel; clips
// named in `unplayable` fail to start, as a broken file would.
class RecordingAudioBackend : public AudioBackend {
 public:
  struct Call {
    enum class Kind { Reserve, Play, Stop, Gain };
    Kind kind;
    int channel = 0;  // the count, for Reserve
    std::string clip;
    bool loop = false;
    float pitch = 1;
    float gain = 1;
  };

  void ReserveChannels(int count) override;
  bool Play(int channel, const AudioClip& clip, bool loop, float pitch) override;
  void Stop(int channel) override;
  bool IsPlaying(int channel) const override;
  void SetGain(int channel, float gain) override;

  // The clip on a channel reaches its end (a looping clip never does).
  void Finish(int channel);

  // The names of the clips started, in order.
  std::vector<std::string> PlayedClips() const;
  // The clip a channel plays now, empty when it is quiet.
  std::string ClipOn(int channel) const;
  float GainOf(int channel) const;

  std::vector<Call> calls;
  std::vector<std::string> unplayable;

 private:
  struct Channel {
    std::string clip;
    bool playing = false;
    bool loop = false;
    float gain = 1;
  };
  Channel* Find(int channel);
  const Channel* Find(int channel) const;

  std::vector<Channel> _channels;
};

}  // namespace audio
