/*
 * Plays clips on numbered SDL2_mixer channels chosen by the caller. Play takes its samples from
 * one of two caches, _chunks for the recorded pitch and _pitched for resampled copies; both fill
 * on first use and last until the destructor. ReserveChannels has to come before Play, because
 * _channels starts at 0 and a channel outside that count is refused.
 */
#include "app/SdlMixerBackend.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>

#include "engine/Log.h"

namespace app {
namespace {

constexpr int kRate = 44100;
constexpr int kOutputChannels = 2;
// About 23 ms at 44.1 kHz: short enough that a click follows the tap.
constexpr int kBufferFrames = 1024;

}  // namespace

// Each failure undoes the steps that had succeeded, in reverse order. The object is created only
// after the last step, so its destructor can close everything unconditionally.
std::unique_ptr<SdlMixerBackend> SdlMixerBackend::Open(std::string& error) {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    error = std::string("no sound device: ") + SDL_GetError();
    return nullptr;
  }
  // Mix_Init returns a mask of the formats it has ready, hence the test of the Ogg bit.
  if ((Mix_Init(MIX_INIT_OGG) & MIX_INIT_OGG) == 0) {
    error = std::string("SDL2_mixer cannot decode Ogg Vorbis: ") + Mix_GetError();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return nullptr;
  }
  if (Mix_OpenAudio(kRate, MIX_DEFAULT_FORMAT, kOutputChannels, kBufferFrames) != 0) {
    error = std::string("the sound device cannot be opened: ") + Mix_GetError();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return nullptr;
  }
  std::unique_ptr<SdlMixerBackend> backend(new SdlMixerBackend());
  int rate = 0, channels = 0;
  Uint16 format = 0;
  // The device may differ from what was asked for, and PitchedChunk walks the samples by these
  // values. At least one channel keeps its division valid; if the query fails, the header's
  // defaults stay.
  if (Mix_QuerySpec(&rate, &format, &channels) != 0) {
    backend->_outputChannels = std::max(channels, 1);
    backend->_sixteenBit = format == AUDIO_S16SYS;
  }
  return backend;
}

SdlMixerBackend::~SdlMixerBackend() {
  // Silences every channel first, so none still reads samples that are about to be freed.
  Mix_HaltChannel(-1);
  for (auto& [key, pitched] : _pitched) {
    // Frees only the chunk's own record; its samples belong to the vector beside it and go with
    // the map.
    if (pitched.chunk) Mix_FreeChunk(pitched.chunk);
  }
  for (auto& [name, chunk] : _chunks) {
    if (chunk) Mix_FreeChunk(chunk);
  }
  Mix_CloseAudio();
  Mix_Quit();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlMixerBackend::ReserveChannels(int count) {
  _channels = std::max(count, 0);
  Mix_AllocateChannels(_channels);
}

void SdlMixerBackend::Preload(const audio::AudioClip& clip) { Chunk(clip); }

Mix_Chunk* SdlMixerBackend::Chunk(const audio::AudioClip& clip) {
  auto it = _chunks.find(clip.name);
  if (it != _chunks.end()) return it->second;
  Mix_Chunk* chunk = Mix_LoadWAV(clip.file.c_str());
  if (!chunk) {
    engine::Log::Error("#Audio# The sound " + clip.name + " cannot be read from " + clip.file + " (" + Mix_GetError() +
                       "); it stays silent. Check the assets folder (scripts/generate_sounds.py "
                       "makes the sounds again).");
  }
  // A failed load is stored as null too, so the file is not tried or reported again on each Play.
  _chunks.emplace(clip.name, chunk);
  return chunk;
}

bool SdlMixerBackend::Play(int channel, const audio::AudioClip& clip, bool loop, float pitch) {
  // The range check matters for negative numbers as well: to SDL2_mixer, channel -1 means "any
  // free one" here and "all of them" in Stop and SetGain.
  if (channel < 0 || channel >= _channels) return false;
  Mix_Chunk* chunk = pitch == 1.0f ? Chunk(clip) : PitchedChunk(clip, pitch);
  if (!chunk) return false;
  return Mix_PlayChannel(channel, chunk, loop ? -1 : 0) == channel;
}

Mix_Chunk* SdlMixerBackend::PitchedChunk(const audio::AudioClip& clip, float pitch) {
  // Written as a negation so that NaN is refused too.
  if (!(pitch > 0.0f)) return nullptr;
  // Pitches a hundredth apart sound the same; they share one copy.
  const std::pair<std::string, int> key{clip.name, static_cast<int>(std::lround(pitch * 100.0f))};
  auto it = _pitched.find(key);
  // A null entry marks a clip that cannot be resampled; it plays as recorded.
  if (it != _pitched.end()) return it->second.chunk ? it->second.chunk : Chunk(clip);
  Mix_Chunk* original = Chunk(clip);
  // A pitch of 0.004 is above 0 but rounds to key 0, which would make the step below zero.
  if (!original || key.second <= 0) return nullptr;
  const size_t frames = original->alen / sizeof(int16_t) / static_cast<size_t>(_outputChannels);
  if (!_sixteenBit || frames == 0) {
    engine::Log::Warning("#Audio# The sound output cannot change the pitch of " + clip.name +
                         "; it plays at its recorded pitch.");
    _pitched.emplace(key, Pitched{{}, nullptr});
    return original;
  }

  // The device is opened with 16-bit samples, so chunks hold them too.
  const int16_t* from = reinterpret_cast<const int16_t*>(original->abuf);
  // The step comes from the rounded key, so the shared copy does not depend on which pitch asked
  // first. At 1.5, 2000 frames become 1333, and output frame 3 reads position 4.5, halfway between
  // source frames 4 and 5.
  const double step = key.second / 100.0;
  const auto outFrames = static_cast<size_t>(static_cast<double>(frames) / step);
  Pitched pitched;
  pitched.samples.resize(outFrames * static_cast<size_t>(_outputChannels));
  for (size_t frame = 0; frame < outFrames; ++frame) {
    const double position = static_cast<double>(frame) * step;
    const size_t left = std::min(static_cast<size_t>(position), frames - 1);
    // The last source frame has no right neighbour and is blended with itself.
    const size_t right = std::min(left + 1, frames - 1);
    const double weight = position - static_cast<double>(left);
    for (int c = 0; c < _outputChannels; ++c) {
      const double a = from[left * static_cast<size_t>(_outputChannels) + static_cast<size_t>(c)];
      const double b = from[right * static_cast<size_t>(_outputChannels) + static_cast<size_t>(c)];
      pitched.samples[frame * static_cast<size_t>(_outputChannels) + static_cast<size_t>(c)] =
          static_cast<int16_t>(std::lround(a + (b - a) * weight));
    }
  }
  // Mix_QuickLoad_RAW keeps a pointer to the samples instead of copying them. Moving the vector
  // into the map keeps its buffer in place, so the pointer stays valid; the samples must not be
  // resized afterwards.
  pitched.chunk = Mix_QuickLoad_RAW(reinterpret_cast<Uint8*>(pitched.samples.data()),
                                    static_cast<Uint32>(pitched.samples.size() * sizeof(int16_t)));
  if (!pitched.chunk) return nullptr;
  return _pitched.emplace(key, std::move(pitched)).first->second.chunk;
}

void SdlMixerBackend::Stop(int channel) {
  if (channel >= 0 && channel < _channels) Mix_HaltChannel(channel);
}

bool SdlMixerBackend::IsPlaying(int channel) const {
  return channel >= 0 && channel < _channels && Mix_Playing(channel) != 0;
}

void SdlMixerBackend::SetGain(int channel, float gain) {
  if (channel < 0 || channel >= _channels) return;
  // Mixer volumes are whole numbers up to MIX_MAX_VOLUME (128): a gain of 0.5 becomes 64.
  Mix_Volume(channel, static_cast<int>(std::lround(std::clamp(gain, 0.0f, 1.0f) * MIX_MAX_VOLUME)));
}

}  // namespace app
