#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "audio/AudioMixerGroup.h"

namespace audio {

// A mixer: named groups that players output to, and exposed parameters
// (the "Volume" attenuation in decibels) that apply to all of its groups.
class AudioMixer {
 public:
  static constexpr const char* kVolume = "Volume";

  explicit AudioMixer(std::string name) : _name(std::move(name)) {}
  AudioMixer(const AudioMixer&) = delete;
  AudioMixer& operator=(const AudioMixer&) = delete;

  const std::string& name() const { return _name; }

  AudioMixerGroup& AddGroup(std::string groupName);
  // Makes a parameter settable, starting at `value`.
  void ExposeParameter(const std::string& parameter, float value);
  // Both false when the parameter is not exposed.
  bool SetFloat(const std::string& parameter, float value);
  bool GetFloat(const std::string& parameter, float& value) const;

  // The amplitude factor of the "Volume" attenuation: 10^(dB / 20), at most
  // 1; 1 when the mixer exposes no volume.
  float LinearGain() const;

 private:
  std::string _name;
  std::vector<std::unique_ptr<AudioMixerGroup>> _groups;
  std::map<std::string, float> _parameters;
};

}  // namespace audio
