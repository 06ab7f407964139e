/*
 * Stands in for a sound device by logging calls and keeping a small state per channel. Each call
 * that changes something is logged before its channel is checked, so `calls` also shows requests
 * that had no effect. ReserveChannels has to come first, since before it no channel number is
 * valid.
 */
#include "audio/RecordingAudioBackend.h"

#include <algorithm>

namespace audio {

void RecordingAudioBackend::ReserveChannels(int count) {
  calls.push_back({Call::Kind::Reserve, count});
  // Every channel starts over: quiet, without a clip and at gain 1.
  _channels.assign(static_cast<size_t>(std::max(count, 0)), Channel{});
}

bool RecordingAudioBackend::Play(int channel, const AudioClip& clip, bool loop, float pitch) {
  // A refused clip is therefore in `calls` too, and PlayedClips lists it.
  calls.push_back({Call::Kind::Play, channel, clip.name, loop, pitch});
  Channel* target = Find(channel);
  if (!target) return false;
  // A refusal leaves the channel's current clip running. A successful start replaces the whole
  // state but carries the gain over, because gain is set apart from playing.
  if (std::find(unplayable.begin(), unplayable.end(), clip.name) != unplayable.end()) return false;
  *target = Channel{clip.name, true, loop, target->gain};
  return true;
}

void RecordingAudioBackend::Stop(int channel) {
  calls.push_back({Call::Kind::Stop, channel});
  if (Channel* target = Find(channel)) target->playing = false;
}

bool RecordingAudioBackend::IsPlaying(int channel) const {
  const Channel* target = Find(channel);
  return target && target->playing;
}

void RecordingAudioBackend::SetGain(int channel, float gain) {
  Call call{Call::Kind::Gain, channel};
  call.gain = gain;
  calls.push_back(call);
  if (Channel* target = Find(channel)) target->gain = gain;
}

void RecordingAudioBackend::Finish(int channel) {
  Channel* target = Find(channel);
  if (target && !target->loop) target->playing = false;
}

std::vector<std::string> RecordingAudioBackend::PlayedClips() const {
  std::vector<std::string> names;
  for (const Call& call : calls) {
    if (call.kind == Call::Kind::Play) names.push_back(call.clip);
  }
  return names;
}

std::string RecordingAudioBackend::ClipOn(int channel) const {
  const Channel* target = Find(channel);
  return target && target->playing ? target->clip : std::string();
}

float RecordingAudioBackend::GainOf(int channel) const {
  const Channel* target = Find(channel);
  // An unknown channel reads as 0, a fresh one as 1.
  return target ? target->gain : 0.0f;
}

RecordingAudioBackend::Channel* RecordingAudioBackend::Find(int channel) {
  // With 14 channels, 0 to 13 pass. The pointer is good until the next ReserveChannels.
  if (channel < 0 || channel >= static_cast<int>(_channels.size())) return nullptr;
  return &_channels[static_cast<size_t>(channel)];
}

const RecordingAudioBackend::Channel* RecordingAudioBackend::Find(int channel) const {
  if (channel < 0 || channel >= static_cast<int>(_channels.size())) return nullptr;
  return &_channels[static_cast<size_t>(channel)];
}

}  // namespace audio
