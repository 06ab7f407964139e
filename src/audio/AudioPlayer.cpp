#include "audio/AudioPlayer.h"

#include "audio/AudioBackend.h"
#include "audio/AudioMixer.h"

namespace audio {

bool AudioPlayer::Play() {
  if (!clip) return false;
  return _backend->Play(_channel, *clip, loop, pitch);
}

void AudioPlayer::Stop() { _backend->Stop(_channel); }

bool AudioPlayer::isPlaying() const { return _backend->IsPlaying(_channel); }

void AudioPlayer::ApplyMixerGain() {
  const AudioMixer* mixer = outputAudioMixerGroup ? outputAudioMixerGroup->audioMixer : nullptr;
  _backend->SetGain(_channel, mixer ? mixer->LinearGain() : 1.0f);
}

// A player that goes stops its channel, so no sound outlives its object.
void AudioPlayer::OnDestroy() { Stop(); }

}  // namespace audio
