#pragma once

#include "audio/AudioClip.h"
#include "audio/AudioMixerGroup.h"
#include "engine/Component.h"

namespace audio {

class AudioBackend;

// One sound player of a category's pool: it owns one backend channel and
// plays one clip at a time on it.
class AudioPlayer : public engine::Component {
 public:
  AudioPlayer(AudioBackend& backend, int channel) : _backend(&backend), _channel(channel) {}

  // False when the backend cannot play the clip (or none is set).
  bool Play();
  void Stop();
  bool isPlaying() const;
  // Sends the gain of the output mixer to the channel.
  void ApplyMixerGain();

  void OnDestroy() override;

  int channel() const { return _channel; }

  const AudioClip* clip = nullptr;
  bool loop = false;
  float pitch = 1;
  bool playOnAwake = false;
  bool bypassEffects = true;
  bool bypassReverbZones = true;
  AudioMixerGroup* outputAudioMixerGroup = nullptr;

 private:
  AudioBackend* _backend;
  int _channel;
};

}  // namespace audio
