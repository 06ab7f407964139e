/*
 * Keeps one playing flag per channel, which Play sets, Stop clears and IsPlaying reads.
 * ReserveChannels has to size the flags first: for a channel outside them Play fails, Stop does
 * nothing and IsPlaying is false.
 */
#include "audio/SilentAudioBackend.h"

namespace audio {

void SilentAudioBackend::ReserveChannels(int count) { _playing.assign(static_cast<size_t>(count), false); }

bool SilentAudioBackend::Play(int channel, const AudioClip& clip, bool loop, float pitch) {
  if (channel < 0 || channel >= static_cast<int>(_playing.size())) return false;
  _playing[static_cast<size_t>(channel)] = true;
  return true;
}

void SilentAudioBackend::Stop(int channel) {
  if (channel >= 0 && channel < static_cast<int>(_playing.size())) _playing[static_cast<size_t>(channel)] = false;
}

bool SilentAudioBackend::IsPlaying(int channel) const {
  return channel >= 0 && channel < static_cast<int>(_playing.size()) && _playing[static_cast<size_t>(channel)];
}

}  // namespace audio
