#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "audio/AudioBackend.h"

struct Mix_Chunk;

namespace app {

// Sound through SDL2_mixer: one mixer channel per sound player, each clip
// decoded once into memory (the clips are short, the song half a minute).
// A pitch other than 1 plays a resampled copy, made once per clip and pitch
// (higher is shorter, as on tape).
class SdlMixerBackend : public audio::AudioBackend {
 public:
  // Opens the sound device (whatever SDL_AUDIODRIVER names); null with the
  // reason in `error` when there is none.
  static std::unique_ptr<SdlMixerBackend> Open(std::string& error);
  ~SdlMixerBackend() override;
  SdlMixerBackend(const SdlMixerBackend&) = delete;
  SdlMixerBackend& operator=(const SdlMixerBackend&) = delete;

  void ReserveChannels(int count) override;
  void Preload(const audio::AudioClip& clip) override;
  bool Play(int channel, const audio::AudioClip& clip, bool loop, float pitch) override;
  void Stop(int channel) override;
  bool IsPlaying(int channel) const override;
  void SetGain(int channel, float gain) override;

 private:
  SdlMixerBackend() = default;
  // Null (reported once) when the file cannot be read.
  Mix_Chunk* Chunk(const audio::AudioClip& clip);
  // Null when the clip cannot be read or the pitch is not above 0.
  Mix_Chunk* PitchedChunk(const audio::AudioClip& clip, float pitch);

  struct Pitched {
    std::vector<int16_t> samples;  // the chunk points into these
    Mix_Chunk* chunk = nullptr;
  };

  int _channels = 0;
  int _outputChannels = 2;
  bool _sixteenBit = true;
  std::map<std::string, Mix_Chunk*> _chunks;
  std::map<std::pair<std::string, int>, Pitched> _pitched;
};

}  // namespace app
