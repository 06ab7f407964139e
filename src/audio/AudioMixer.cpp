/*
 * Keeps a mixer's groups and its exposed parameters, and turns the volume parameter into the
 * factor that players apply to their channels.
 */
#include "audio/AudioMixer.h"

#include <algorithm>
#include <cmath>

namespace audio {

AudioMixerGroup& AudioMixer::AddGroup(std::string groupName) {
  // Each group has its own allocation, so the returned reference stays valid when the vector
  // grows.
  _groups.push_back(std::make_unique<AudioMixerGroup>(AudioMixerGroup{std::move(groupName), this}));
  return *_groups.back();
}

void AudioMixer::ExposeParameter(const std::string& parameter, float value) { _parameters[parameter] = value; }

bool AudioMixer::SetFloat(const std::string& parameter, float value) {
  auto it = _parameters.find(parameter);
  if (it == _parameters.end()) return false;
  it->second = value;
  return true;
}

bool AudioMixer::GetFloat(const std::string& parameter, float& value) const {
  auto it = _parameters.find(parameter);
  // On a miss the caller's value is left untouched.
  if (it == _parameters.end()) return false;
  value = it->second;
  return true;
}

float AudioMixer::LinearGain() const {
  float decibels = 0;
  if (!GetFloat(kVolume, decibels)) return 1.0f;
  // -20 dB gives 0.1 and 0 dB gives 1; +6 dB would give about 2 and is cut to 1.
  return std::clamp(std::pow(10.0f, decibels / 20.0f), 0.0f, 1.0f);
}

}  // namespace audio
