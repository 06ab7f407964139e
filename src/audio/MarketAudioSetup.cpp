/*
 * Fills an audio system with two mixers, five category pools and a small clip library, then
 * initialises it. The categories reach their mixer through groups, so a volume set for Ui also
 * changes Gameplay, Fx and Envir.
 */
#include "audio/MarketAudioSetup.h"

#include "audio/AudioSystem.h"
#include "engine/Scene.h"

namespace audio {
namespace {

using ECategory = AudioSystem::ECategory;

// The name is the key that Play looks up; "audio" and "traffic" give the path "audio/traffic.ogg".
AudioClip Clip(const std::string& folder, const std::string& name) { return {name, folder + "/" + name + ".ogg"}; }

}  // namespace

void MarketAudioSetup::Apply(AudioSystem& audioSystem, const std::string& clipFolder) {
  AudioMixer& music = audioSystem.AddMixer("Music");
  // Attenuation 0 is full volume in AudioSystem's conversion.
  music.ExposeParameter(AudioMixer::kVolume, 0);
  AudioMixer& effects = audioSystem.AddMixer("Sfx");
  effects.ExposeParameter(AudioMixer::kVolume, 0);

  // Room for a burst of clicks and a pop-up sound at once; one song and one
  // ambience at a time.
  audioSystem.categoriesSetup = {
      {ECategory::Ui, 4, &effects.AddGroup("Ui")},       {ECategory::Gameplay, 4, &effects.AddGroup("Gameplay")},
      {ECategory::Fx, 4, &effects.AddGroup("Fx")},       {ECategory::Music, 1, &music.AddGroup("Music")},
      {ECategory::Envir, 1, &effects.AddGroup("Envir")},
  };
  audioSystem.audioLibrary = {
      {ECategory::Ui,
       {Clip(clipFolder, "ui_button_click"), Clip(clipFolder, "ui_open_popup"), Clip(clipFolder, "ui_close_popup")}},
      {ECategory::Music, {Clip(clipFolder, "market_music_1")}},
      {ECategory::Envir, {Clip(clipFolder, "traffic")}},
  };
}

AudioSystem& MarketAudioSetup::Create(engine::Scene& scene, AudioBackend& backend, const std::string& clipFolder) {
  engine::SceneObject& object = scene.CreateObject("AudioSystem");
  auto& audioSystem = object.AddComponent<AudioSystem>(backend);
  Apply(audioSystem, clipFolder);
  // Initialize reads the setup and library lists once, so Apply has to fill them first.
  audioSystem.Initialize();
  return audioSystem;
}

}  // namespace audio
