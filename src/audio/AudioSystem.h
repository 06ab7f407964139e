#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "audio/AudioClip.h"
#include "audio/AudioMixer.h"
#include "engine/Component.h"
#include "engine/SceneObject.h"

namespace audio {

class AudioBackend;
class AudioPlayer;

// The game's sound manager: a fixed pool of players per category, clips
// looked up by name, category volumes faded through the mixers, the music
// kept playing, and the music and effects switches kept in the settings.
//
// A button or menu plays its sound by name, and the library knows the
// category: AudioSystem::_instance->Play("ui_button_click").
class AudioSystem : public engine::Component {
 public:
  enum class ECategory { None = 0, Ui = 1, Gameplay = 2, Fx = 3, Music = 4, Envir = 5 };
  enum class EPlayMode { OneShot = 0, Loop = 1 };
  enum class EPriority { High = 0, Low = 1 };

  struct CategorySetupNode {
    ECategory category = ECategory::None;
    int maxSimultaneousSounds = 0;
    AudioMixerGroup* mixer = nullptr;
  };

  struct AudioLibraryNode {
    ECategory category = ECategory::None;
    std::vector<AudioClip> clips;
  };

  static inline const std::vector<std::string> SONGS{"market_music_1"};
  static constexpr const char* KEY_IS_MUSIC_ENABLED = "IsMusicEnabled";
  static constexpr const char* KEY_IS_SFX_ENABLED = "IsSfxEnabled";
  static constexpr const char* kTrafficClip = "traffic";

  // The last audio system created, null when there is none.
  static AudioSystem* _instance;

  // The backend must outlive the audio system.
  explicit AudioSystem(AudioBackend& backend);
  ~AudioSystem() override;

  // The mixers belong to the audio system; set them and the nodes up, then
  // Initialize.
  AudioMixer& AddMixer(std::string name);
  std::vector<CategorySetupNode> categoriesSetup;
  std::vector<AudioLibraryNode> audioLibrary;

  // Builds the player pools and the clip map.
  void Initialize();
  // Once at game start: the stored switches set the music and effects
  // volumes at once, then the music starts.
  void InitializeSounds();

  bool Play(const std::string& soundName, ECategory category, float pitch = 1, EPlayMode playMode = EPlayMode::OneShot,
            EPriority priority = EPriority::Low);
  bool Play(const std::string& soundName, float pitch = 1, EPlayMode playMode = EPlayMode::OneShot,
            EPriority priority = EPriority::Low);
  bool Play(const std::string& soundName, EPlayMode playMode);
  bool Play(const std::string& soundName, EPriority priority);

  // Stops the first player that is playing that sound; false when none is.
  bool Stop(const std::string& soundName);
  bool Stop(ECategory category);
  void StopAll();

  ECategory FindCategory(const std::string& soundName) const;
  const AudioClip* FindClip(const std::string& soundName, ECategory category);
  CategorySetupNode FindSetup(ECategory category) const;
  AudioMixerGroup* FindMixer(ECategory category) const;
  // Null when the category has no pool.
  const std::vector<AudioPlayer*>* GetAudioPlayers(ECategory category);
  AudioPlayer* FindAvailablePlayer(ECategory category, EPriority priority = EPriority::Low);

  // The category's volume, 0..1, from its mixer's attenuation.
  float GetVolume(ECategory category);
  // Fades the category's mixer to `targetVolume` (0..1); at once when the
  // duration is 0. A new fade of a mixer replaces the one running.
  void SetVolume(ECategory category, float targetVolume, float tweenDuration = 1);
  void SetAllVolumes(float targetVolume, float tweenDuration = 1);

  // Volume 0..1 to attenuation in decibels: 20 ln(lerp(0.001, 1, volume)).
  static float ConvertVolumeToAttenuation(float volume);
  // Its exact inverse, clamped to 0..1, so a fade starts from the volume set.
  static float ConvertAttenuationToVolume(float attenuation);

  bool IsMute(ECategory category) const;
  void Mute(ECategory category);
  void Unmute(ECategory category);

  // The stored switches; a missing key reads as on.
  bool isMusicEnabled() const;
  bool isSfxEnabled() const;
  void SetMusicEnabled(bool enabled);
  void SetSfxEnabled(bool enabled);

  void UpdateSystem(float deltaTime);
  void PlayRandomMusic();

  void Update(float deltaTime) override { UpdateSystem(deltaTime); }

  static const char* CategoryName(ECategory category);

 private:
  void BuildPool(const CategorySetupNode& setup, int& nextChannel);
  void ApplyMixerGain(const AudioMixer& mixer);
  void SetVolumeNow(AudioMixer& mixer, float volume);
  // Errors that would repeat every frame (a missing clip or pool) are
  // written the first time only.
  void ReportOnce(const std::string& message, bool warning = false);

  AudioBackend* _backend;
  std::vector<std::unique_ptr<AudioMixer>> _mixers;
  std::map<std::string, AudioClip> _clips;
  std::map<ECategory, std::vector<AudioPlayer*>> _audioPlayers;
  std::map<ECategory, std::vector<engine::ObjectRef>> _playerObjects;
  std::set<std::string> _reported;
};

}  // namespace audio
