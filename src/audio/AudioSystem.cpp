/*
 * Plays named sounds on fixed pools of players, one pool per category. Initialize reserves the
 * backend channels, creates the players and copies the library into a clip map, so it has to run
 * before a Play call can succeed. Play picks a player, then a clip, and starts the clip through
 * the player. Volumes live in the mixers: SetVolume changes a mixer, at once or by a tween, and
 * the gain is then pushed to the players that output to it. Scene objects can be destroyed from
 * outside, so object references parallel to each pool are checked before its players are used.
 */
#include "audio/AudioSystem.h"

#include <algorithm>
#include <cmath>
#include <sstream>

#include "audio/AudioBackend.h"
#include "audio/AudioPlayer.h"
#include "engine/Engine.h"
#include "engine/Log.h"

namespace audio {

AudioSystem* AudioSystem::_instance = nullptr;

namespace {

// Amplitude used for volume 0. It keeps the logarithm finite: 20 ln(0.001) is about -138, while
// ln(0) would be minus infinity.
constexpr float kSilentAmplitude = 0.001f;

std::string NumberText(float value) {
  std::ostringstream text;
  text << value;
  return text.str();
}

}  // namespace

AudioSystem::AudioSystem(AudioBackend& backend) : _backend(&backend) { _instance = this; }

AudioSystem::~AudioSystem() {
  if (_instance == this) _instance = nullptr;
}

AudioMixer& AudioSystem::AddMixer(std::string name) {
  // Each mixer is its own allocation, so the mixer pointers held by groups and tweens stay valid
  // when the vector grows.
  _mixers.push_back(std::make_unique<AudioMixer>(std::move(name)));
  return *_mixers.back();
}

const char* AudioSystem::CategoryName(ECategory category) {
  switch (category) {
    case ECategory::None: return "None";
    case ECategory::Ui: return "Ui";
    case ECategory::Gameplay: return "Gameplay";
    case ECategory::Fx: return "Fx";
    case ECategory::Music: return "Music";
    case ECategory::Envir: return "Envir";
  }
  return "?";
}

void AudioSystem::Initialize() {
  int channels = 0;
  for (const CategorySetupNode& setup : categoriesSetup) {
    if (setup.category != ECategory::None) channels += std::max(setup.maxSimultaneousSounds, 0);
  }
  // The total counts a category that is set up twice both times, and BuildPool steps over the
  // second setup's channels to match. Sizes 4, 4, 4, 1 and 1 reserve 14 channels, numbered 0 to
  // 13.
  _backend->ReserveChannels(channels);

  int nextChannel = 0;
  for (const CategorySetupNode& setup : categoriesSetup) {
    if (setup.category == ECategory::None) {
      engine::Log::Error(
          "Audio system does not support the 'None' category. It's used for error checking, don't setup any sounds "
          "in that category");
      continue;
    }
    BuildPool(setup, nextChannel);
  }
  for (const AudioLibraryNode& node : audioLibrary) {
    for (const AudioClip& clip : node.clips) {
      // emplace keeps the first clip under a name, just as FindCategory takes the first library
      // node holding it. FindClip hands out pointers into this map, which stay valid because map
      // nodes do not move.
      _clips.emplace(clip.name, clip);
      _backend->Preload(clip);
    }
  }
}

void AudioSystem::BuildPool(const CategorySetupNode& setup, int& nextChannel) {
  const std::string categoryName = CategoryName(setup.category);
  if (_audioPlayers.count(setup.category)) {
    engine::Log::Error("#Audio# The category " + categoryName +
                       " is set up twice; the first setup is used. Check Audio System");
    nextChannel += std::max(setup.maxSimultaneousSounds, 0);
    return;
  }
  engine::Scene& scene = gameObject().scene();
  engine::SceneObject& group = scene.CreateObject(categoryName, &transform());
  std::vector<AudioPlayer*>& pool = _audioPlayers[setup.category];
  // The two lists grow in step: entry i here tells whether the object of player i still exists.
  // Changing one list alone would break the loops that index both.
  std::vector<engine::ObjectRef>& objects = _playerObjects[setup.category];
  for (int index = 0; index < setup.maxSimultaneousSounds; ++index) {
    engine::SceneObject& object = scene.CreateObject(categoryName + "_" + std::to_string(index), &group.transform);
    auto& player = object.AddComponent<AudioPlayer>(*_backend, nextChannel++);
    player.bypassEffects = true;
    player.bypassReverbZones = true;
    player.playOnAwake = false;
    player.loop = false;
    player.outputAudioMixerGroup = setup.mixer;
    // The gain comes from the mixer group, so the group has to be assigned first.
    player.ApplyMixerGain();
    pool.push_back(&player);
    objects.emplace_back(&object);
  }
}

void AudioSystem::InitializeSounds() {
  // Duration 0 applies the stored switches before the first song starts. Only Music and Ui are set
  // here; another category follows if it shares one of their mixers.
  SetVolume(ECategory::Music, isMusicEnabled() ? 1.0f : 0.0f, 0);
  SetVolume(ECategory::Ui, isSfxEnabled() ? 1.0f : 0.0f, 0);
  PlayRandomMusic();
}

bool AudioSystem::Play(const std::string& soundName, ECategory category, float pitch, EPlayMode playMode,
                       EPriority priority) {
  // The player is sought before the clip, so a full pool returns false without reporting an
  // unknown name.
  AudioPlayer* player = FindAvailablePlayer(category, priority);
  if (!player) return false;
  const AudioClip* clip = FindClip(soundName, category);
  if (!clip) return false;
  // Players are reused, so all three values are set on every start; one left out would carry over
  // from the previous sound.
  player->loop = playMode == EPlayMode::Loop;
  player->clip = clip;
  player->pitch = pitch;
  return player->Play();
}

bool AudioSystem::Play(const std::string& soundName, float pitch, EPlayMode playMode, EPriority priority) {
  // A name the library does not hold gives None and returns false here, before FindClip could
  // report it.
  const ECategory category = FindCategory(soundName);
  if (category == ECategory::None) return false;
  return Play(soundName, category, pitch, playMode, priority);
}

bool AudioSystem::Play(const std::string& soundName, EPlayMode playMode) {
  return Play(soundName, 1.0f, playMode, EPriority::Low);
}

bool AudioSystem::Play(const std::string& soundName, EPriority priority) {
  return Play(soundName, 1.0f, EPlayMode::OneShot, priority);
}

bool AudioSystem::Stop(const std::string& soundName) {
  const ECategory category = FindCategory(soundName);
  if (category == ECategory::None) return false;
  const std::vector<AudioPlayer*>* pool = GetAudioPlayers(category);
  if (!pool) return false;
  const std::vector<engine::ObjectRef>& objects = _playerObjects[category];
  for (size_t index = 0; index < pool->size(); ++index) {
    AudioPlayer* player = (*pool)[index];
    // A player that has finished still holds its clip; stopping it would
    // leave the one actually playing the sound going.
    if (!objects[index] || !player->clip || player->clip->name != soundName || !player->isPlaying()) continue;
    player->Stop();
    return true;
  }
  return false;
}

bool AudioSystem::Stop(ECategory category) {
  const std::vector<AudioPlayer*>* pool = GetAudioPlayers(category);
  if (!pool) return false;
  const std::vector<engine::ObjectRef>& objects = _playerObjects[category];
  for (size_t index = 0; index < pool->size(); ++index) {
    if (objects[index]) (*pool)[index]->Stop();
  }
  // True means that the category has a pool, even if nothing was playing.
  return true;
}

void AudioSystem::StopAll() {
  for (const auto& [category, pool] : _audioPlayers) Stop(category);
}

AudioSystem::ECategory AudioSystem::FindCategory(const std::string& soundName) const {
  for (const AudioLibraryNode& node : audioLibrary) {
    for (const AudioClip& clip : node.clips) {
      if (clip.name == soundName) return node.category;
    }
  }
  return ECategory::None;
}

const AudioClip* AudioSystem::FindClip(const std::string& soundName, ECategory category) {
  auto it = _clips.find(soundName);
  if (it != _clips.end()) return &it->second;
  ReportOnce("Sound " + soundName + " was not found in category " + CategoryName(category) + ". Check Audio System");
  return nullptr;
}

AudioSystem::CategorySetupNode AudioSystem::FindSetup(ECategory category) const {
  // The first match wins, as in BuildPool, so this is the setup the players were built from. An
  // unknown category gives a default node with a null mixer.
  for (const CategorySetupNode& setup : categoriesSetup) {
    if (setup.category == category) return setup;
  }
  return CategorySetupNode{};
}

AudioMixerGroup* AudioSystem::FindMixer(ECategory category) const { return FindSetup(category).mixer; }

const std::vector<AudioPlayer*>* AudioSystem::GetAudioPlayers(ECategory category) {
  auto it = _audioPlayers.find(category);
  if (it != _audioPlayers.end()) return &it->second;
  ReportOnce(std::string("No audio players setup for audio category ") + CategoryName(category) +
             ". Check Audio System");
  return nullptr;
}

AudioPlayer* AudioSystem::FindAvailablePlayer(ECategory category, EPriority priority) {
  const std::vector<AudioPlayer*>* pool = GetAudioPlayers(category);
  if (!pool || pool->empty()) return nullptr;
  const std::vector<engine::ObjectRef>& objects = _playerObjects[category];
  bool destroyedSeen = false;
  for (size_t index = 0; index < pool->size(); ++index) {
    // The reference is tested before the player pointer is followed, since the player goes with
    // its object. A surviving free player is still returned; the flag matters only when none is
    // free.
    if (!objects[index]) {
      destroyedSeen = true;
      continue;
    }
    if (!(*pool)[index]->isPlaying()) return (*pool)[index];
  }
  // With part of the pool gone even High priority gets nothing, because the random pick below does
  // not test the references and could land on a destroyed player.
  if (destroyedSeen) {
    ReportOnce(
        "An audio player from the audio system was destroyed. This may trigger during the game exit, but check for "
        "errors if it happens somewhere else.",
        true);
    return nullptr;
  }
  if (priority == EPriority::Low) return nullptr;
  const int chosen = engine().random().Range(0, static_cast<int>(pool->size()));
  return (*pool)[static_cast<size_t>(chosen)];
}

float AudioSystem::GetVolume(ECategory category) {
  const AudioMixerGroup* group = FindMixer(category);
  float attenuation = 0;
  if (!group || !group->audioMixer || !group->audioMixer->GetFloat(AudioMixer::kVolume, attenuation)) {
    engine::Log::Warning(std::string("#Audio# Failed to find the mixer for category ") + CategoryName(category) +
                         " when asking for the current volume");
    // A failed lookup counts as full volume: attenuation 0 gives amplitude exp(0) = 1, and so
    // volume 1.
    attenuation = 0;
  }
  return ConvertAttenuationToVolume(attenuation);
}

void AudioSystem::SetVolume(ECategory category, float targetVolume, float tweenDuration) {
  AudioMixerGroup* group = FindMixer(category);
  if (!group || !group->audioMixer) {
    ReportOnce(std::string("#Audio# No mixer for category ") + CategoryName(category) +
               "; its volume cannot be set. Check Audio System");
    return;
  }
  // A fade cut short at volume 0.4 hands 0.4 to the next one as its start, so the sound does not
  // jump.
  const float start = GetVolume(category);
  // A trace for whoever tunes the mixers; too chatty for the normal log.
  engine::Log::Debug("#Audio# Found mixer " + group->name + " for category " + CategoryName(category) +
                     " to set volume to " + NumberText(targetVolume));
  AudioMixer* mixer = group->audioMixer;
  engine::TweenManager& tweens = engine().tweens();
  // The tween target is the mixer, not the category, so categories sharing a mixer share one fade
  // and the last call wins. Without the kill, an older fade would go on overwriting a volume set
  // at once.
  tweens.KillByTarget(mixer);
  if (tweenDuration <= 0) {
    SetVolumeNow(*mixer, targetVolume);
    return;
  }
  // The callback holds `this` and a raw mixer pointer, so it must not run once the audio system is
  // gone; SetLink ties the fade to the game object.
  tweens.Value(start, targetVolume, tweenDuration, [this, mixer](float volume) { SetVolumeNow(*mixer, volume); })
      .SetTarget(mixer)
      .SetLink(gameObject());
}

void AudioSystem::SetAllVolumes(float targetVolume, float tweenDuration) {
  for (ECategory category : {ECategory::Fx, ECategory::Gameplay, ECategory::Music, ECategory::Ui}) {
    SetVolume(category, targetVolume, tweenDuration);
  }
}

void AudioSystem::SetVolumeNow(AudioMixer& mixer, float volume) {
  // The mixer is written first because the players then take their gain from it.
  mixer.SetFloat(AudioMixer::kVolume, ConvertVolumeToAttenuation(volume));
  ApplyMixerGain(mixer);
}

void AudioSystem::ApplyMixerGain(const AudioMixer& mixer) {
  for (const auto& [category, pool] : _audioPlayers) {
    const std::vector<engine::ObjectRef>& objects = _playerObjects[category];
    for (size_t index = 0; index < pool.size(); ++index) {
      AudioPlayer* player = pool[index];
      if (!objects[index] || !player->outputAudioMixerGroup) continue;
      // Mixers are compared by address, so the gain reaches the players of every category on this
      // mixer, not just the category whose volume was set.
      if (player->outputAudioMixerGroup->audioMixer == &mixer) player->ApplyMixerGain();
    }
  }
}

float AudioSystem::ConvertVolumeToAttenuation(float volume) {
  // Volume 0.5 gives amplitude 0.5005 and an attenuation of about -13.8; volume 1 gives 0. The
  // clamp keeps the result from rising above 0.
  const float amplitude = kSilentAmplitude + (1.0f - kSilentAmplitude) * std::clamp(volume, 0.0f, 1.0f);
  return 20.0f * std::log(amplitude);
}

float AudioSystem::ConvertAttenuationToVolume(float attenuation) {
  const float amplitude = std::exp(attenuation / 20.0f);
  return std::clamp((amplitude - kSilentAmplitude) / (1.0f - kSilentAmplitude), 0.0f, 1.0f);
}

bool AudioSystem::IsMute(ECategory category) const {
  // The answer comes from the stored switch, not the gain, so it is already true while the fade
  // started by Mute is running.
  return category == ECategory::Music ? !isMusicEnabled() : !isSfxEnabled();
}

void AudioSystem::Mute(ECategory category) {
  // The one-second fade touches only this category's mixer, while the effects switch stored below
  // speaks for every category except Music.
  SetVolume(category, 0, 1);
  if (category == ECategory::Music)
    SetMusicEnabled(false);
  else
    SetSfxEnabled(false);
}

void AudioSystem::Unmute(ECategory category) {
  SetVolume(category, 1, 1);
  if (category == ECategory::Music)
    SetMusicEnabled(true);
  else
    SetSfxEnabled(true);
}

bool AudioSystem::isMusicEnabled() const { return engine().settings().GetInt(KEY_IS_MUSIC_ENABLED, 1) != 0; }
bool AudioSystem::isSfxEnabled() const { return engine().settings().GetInt(KEY_IS_SFX_ENABLED, 1) != 0; }
void AudioSystem::SetMusicEnabled(bool enabled) { engine().settings().SetInt(KEY_IS_MUSIC_ENABLED, enabled ? 1 : 0); }
void AudioSystem::SetSfxEnabled(bool enabled) { engine().settings().SetInt(KEY_IS_SFX_ENABLED, enabled ? 1 : 0); }

void AudioSystem::UpdateSystem(float deltaTime) {
  auto it = _audioPlayers.find(ECategory::Music);
  if (it == _audioPlayers.end()) return;
  const std::vector<engine::ObjectRef>& objects = _playerObjects[ECategory::Music];
  for (size_t index = 0; index < it->second.size(); ++index) {
    // One living music player that still plays is enough to wait. Otherwise a start is tried on
    // every update, which is why a missing clip or pool must go through ReportOnce. Muting does
    // not stop the players, so muted music keeps its place here.
    if (objects[index] && it->second[index]->isPlaying()) return;
  }
  PlayRandomMusic();
}

void AudioSystem::PlayRandomMusic() {
  // The song is the front entry of SONGS each time. Traffic is asked for along with it; at Low
  // priority, a pool whose players are all busy leaves the running ambience alone.
  Play(SONGS.front(), ECategory::Music, 1, EPlayMode::OneShot, EPriority::Low);
  Play(kTrafficClip, ECategory::Envir, 1, EPlayMode::OneShot, EPriority::Low);
}

void AudioSystem::ReportOnce(const std::string& message, bool warning) {
  // The whole message is the key, so each sound name or category gets its own report, once in the
  // life of the audio system.
  if (!_reported.insert(message).second) return;
  if (warning)
    engine::Log::Warning(message);
  else
    engine::Log::Error(message);
}

}  // namespace audio
