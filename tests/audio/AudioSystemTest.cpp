/*
 * Tests the sound system without a sound device, by running a whole engine session with the game's
 * own sound set over a backend that records what it is asked to do. A test plays, stops, mutes or
 * fades through AudioSystem, then reads the effect back from the backend's calls, clips and gains,
 * from the settings or from captured log lines. Nothing moves on by itself: time passes only
 * through Run, and a clip ends only when a test calls Finish on its channel. Tests of stored
 * switches build several sessions in turn on one data folder, each destroyed before the next
 * starts.
 */
#include "audio/AudioSystem.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "audio/AudioPlayer.h"
#include "audio/MarketAudioSetup.h"
#include "audio/RecordingAudioBackend.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/ManualClock.h"

namespace {

namespace fs = std::filesystem;
using audio::AudioSystem;
using audio::RecordingAudioBackend;
using ECategory = AudioSystem::ECategory;
using EPlayMode = AudioSystem::EPlayMode;
using EPriority = AudioSystem::EPriority;

constexpr float kFrame = 1.0f / 60.0f;

// Channels in the order the game's setup builds its pools: Ui 0-3,
// Gameplay 4-7, Fx 8-11, Music 12, Envir 13.
constexpr int kFirstUi = 0;
// Music and ambience have one player each, so their channels can be named outright; the pool sizes
// 4 + 4 + 4 + 1 + 1 give the 14 channels the backend is asked to reserve.
constexpr int kMusic = 12;
constexpr int kTraffic = 13;

// Collects every log line written during its lifetime in place of the sink that was set before,
// which the destructor puts back.
class LogCapture {
 public:
  LogCapture() {
    // The sink keeps a pointer to this object, so the capture must stay where it was built until
    // its destructor has run.
    _previous = engine::Log::SetSink([this](engine::Log::Level, std::string_view line) { lines.emplace_back(line); });
  }
  ~LogCapture() { engine::Log::SetSink(_previous); }
  int Count(const std::string& part) const {
    int count = 0;
    // Counts lines, not occurrences: a line that holds the text twice adds one.
    for (const std::string& line : lines) count += line.find(part) != std::string::npos ? 1 : 0;
    return count;
  }
  std::vector<std::string> lines;

 private:
  engine::Log::Sink _previous;
};

// One game session with the game's sound set over a recording backend.
// Sessions made with the same data folder share the stored switches.
class AudioSession {
 public:
  explicit AudioSession(const std::string& dataFolder = {}, const std::string& clipFolder = "clips")
      : engine(engine::EngineConfig{.dataFolder = dataFolder, .clock = &clock}) {
    audio = &audio::MarketAudioSetup::Create(engine.scene(), backend, clipFolder);
  }
  void Run(float seconds) {
    // Without the small slack, rounding in the summed frames could add a tick: six frames of 1/60
    // may add up to just under 0.1. With it, Run(0.1f) makes 6 ticks and Run(kFrame) exactly one.
    for (float t = 0; t < seconds - 1e-4f; t += kFrame) engine.Tick(kFrame);
  }

  RecordingAudioBackend backend;  // outlives the engine's scene
  // The engine is given this clock's address, so the clock is declared before it: members are
  // destroyed in reverse order, and the engine goes first.
  engine::ManualClock clock;
  engine::Engine engine;
  AudioSystem* audio = nullptr;
};

class AudioSystemTest : public ::testing::Test {
 protected:
  // Must stay above the two references, which are bound from it in declaration order. Each test
  // gets a new fixture, so no playing clip or volume carries over from another test.
  AudioSession session;
  RecordingAudioBackend& backend = session.backend;
  AudioSystem& audio = *session.audio;
};

TEST_F(AudioSystemTest, PoolsAreChildObjectsNamedAfterTheirCategoryWithOneChannelEach) {
  EXPECT_EQ(AudioSystem::_instance, &audio);
  // The reservation has to come before any other call; for this kind of call the channel field
  // holds the number of channels.
  ASSERT_EQ(backend.calls.front().kind, RecordingAudioBackend::Call::Kind::Reserve);
  EXPECT_EQ(backend.calls.front().channel, 14);
  engine::SceneObject* music = session.engine.scene().Find("Music_0");
  ASSERT_NE(music, nullptr);
  EXPECT_EQ(music->transform.parent()->gameObject().name, "Music");
  EXPECT_EQ(music->GetComponent<audio::AudioPlayer>()->channel(), kMusic);
  ASSERT_NE(audio.GetAudioPlayers(ECategory::Ui), nullptr);
  EXPECT_EQ(audio.GetAudioPlayers(ECategory::Ui)->size(), 4u);
  EXPECT_EQ(session.engine.scene().Find("Ui_3")->GetComponent<audio::AudioPlayer>()->channel(), 3);
}

TEST_F(AudioSystemTest, ASoundPlaysByNameInItsLibraryCategoryAndStopsByName) {
  // With no category given, the library decides the pool, here Ui, and the first free player takes
  // the sound.
  EXPECT_TRUE(audio.Play("ui_button_click"));
  EXPECT_EQ(backend.ClipOn(kFirstUi), "ui_button_click");
  EXPECT_EQ(audio.FindCategory("market_music_1"), ECategory::Music);
  EXPECT_EQ(audio.FindCategory("no_such_sound"), ECategory::None);

  // A second sound takes the next free player.
  EXPECT_TRUE(audio.Play("ui_open_popup", EPlayMode::Loop));
  EXPECT_EQ(backend.ClipOn(kFirstUi + 1), "ui_open_popup");
  EXPECT_TRUE(backend.calls.back().loop);

  EXPECT_TRUE(audio.Stop("ui_open_popup"));
  EXPECT_EQ(backend.ClipOn(kFirstUi + 1), "");
  EXPECT_EQ(backend.ClipOn(kFirstUi), "ui_button_click");
  EXPECT_FALSE(audio.Stop("ui_open_popup")) << "nothing plays it any more";
  EXPECT_TRUE(audio.Stop(ECategory::Ui));
  EXPECT_EQ(backend.ClipOn(kFirstUi), "");
}

TEST_F(AudioSystemTest, StopByNameFindsThePlayerStillPlayingTheSound) {
  // Player 0 played the click and finished; player 1 plays it now.
  audio.Play("ui_button_click");
  backend.Finish(kFirstUi);
  audio.Play("ui_open_popup");
  backend.Finish(kFirstUi);
  audio.Play("ui_button_click");
  ASSERT_EQ(backend.ClipOn(kFirstUi), "ui_button_click");
  audio.Play("ui_button_click");
  ASSERT_EQ(backend.ClipOn(kFirstUi + 1), "ui_button_click");
  backend.Finish(kFirstUi);

  // Player 0 also had the click as its latest sound but has finished it. A search that stopped at
  // the first player with a matching name would pick that idle one and leave channel 1 playing.
  EXPECT_TRUE(audio.Stop("ui_button_click"));
  EXPECT_EQ(backend.ClipOn(kFirstUi + 1), "");
}

TEST_F(AudioSystemTest, WithEveryPlayerBusyALowSoundIsDroppedAndAHighOneCutsIn) {
  for (int i = 0; i < 4; ++i) ASSERT_TRUE(audio.Play("ui_open_popup"));
  const size_t callsBefore = backend.calls.size();
  EXPECT_FALSE(audio.Play("ui_button_click", EPriority::Low));
  // The refusal is decided before the backend is touched, so not even a stop is recorded.
  EXPECT_EQ(backend.calls.size(), callsBefore);

  EXPECT_TRUE(audio.Play("ui_button_click", EPriority::High));
  // Which of the four players gives way is left open; the test only asks that exactly one did.
  int clicks = 0;
  for (int channel = kFirstUi; channel < kFirstUi + 4; ++channel)
    clicks += backend.ClipOn(channel) == "ui_button_click";
  EXPECT_EQ(clicks, 1);
}

TEST_F(AudioSystemTest, ADestroyedPlayerIsReportedAndNotReplaced) {
  LogCapture log;
  audio.Play("market_music_1", ECategory::Music);
  session.engine.scene().Destroy(session.engine.scene().Find("Music_0"));
  EXPECT_FALSE(audio.Play("market_music_1", ECategory::Music));
  EXPECT_EQ(log.Count("An audio player from the audio system was destroyed."), 1);
  session.Run(0.1f);  // the music pool has no live player: nothing restarts, nothing crashes
  EXPECT_EQ(log.Count("An audio player from the audio system was destroyed."), 1);
}

TEST_F(AudioSystemTest, AMissingClipOrPoolIsLoggedOnceAndPlaysNothing) {
  LogCapture log;
  EXPECT_FALSE(audio.Play("no_such_sound")) << "a name outside the library is refused quietly";
  EXPECT_TRUE(log.lines.empty());

  // Naming a category skips the quiet library lookup, so the missing clip is reported, but three
  // tries leave one line.
  for (int i = 0; i < 3; ++i) EXPECT_FALSE(audio.Play("no_such_sound", ECategory::Fx));
  EXPECT_EQ(log.Count("Sound no_such_sound was not found in category Fx. Check Audio System"), 1);

  for (int i = 0; i < 3; ++i) EXPECT_FALSE(audio.Play("ui_button_click", ECategory::None));
  EXPECT_EQ(log.Count("No audio players setup for audio category None. Check Audio System"), 1);
}

TEST_F(AudioSystemTest, AClipTheBackendCannotPlayReportsFalse) {
  backend.unplayable = {"ui_button_click"};
  EXPECT_FALSE(audio.Play("ui_button_click"));
  EXPECT_TRUE(audio.Play("ui_open_popup"));
}

TEST_F(AudioSystemTest, MusicStartsWithTheAmbienceAndStartsAgainWhenItEnds) {
  audio.InitializeSounds();
  EXPECT_EQ(backend.PlayedClips(), (std::vector<std::string>{"market_music_1", "traffic"}));
  // The last recorded call has no loop flag: the song's restart below comes from a tick of the
  // engine, not from the backend looping it.
  EXPECT_FALSE(backend.calls.back().loop);
  session.Run(0.5f);
  EXPECT_EQ(backend.PlayedClips().size(), 2u) << "nothing restarts while the song plays";

  backend.Finish(kMusic);
  // One tick is enough to notice the end. PlayedClips is a history of starts, so the restarted
  // song appears as a third entry.
  session.Run(kFrame);
  // The ambience still plays, so its single player refuses a second start.
  EXPECT_EQ(backend.PlayedClips(), (std::vector<std::string>{"market_music_1", "traffic", "market_music_1"}));
  EXPECT_EQ(backend.ClipOn(kMusic), "market_music_1");
  EXPECT_EQ(backend.ClipOn(kTraffic), "traffic");
}

// The conversion between a volume and the mixer's attenuation, and back.
TEST(AudioVolumeConversionTest, VolumeToAttenuationAndBackAgain) {
  struct Case {
    float volume;
    float attenuation;
  };
  // The values fit 20 * ln(0.001 + 0.999 * volume), with the natural logarithm. Volume 0.5 gives
  // 20 * ln(0.5005) = -13.843, and the 0.001 floor keeps volume 0 at a finite -138.155.
  const Case cases[] = {
      {0.0f, -138.155106f}, {0.25f, -27.665977f}, {0.5f, -13.842954f}, {0.75f, -5.746976f}, {1.0f, 0.0f},
  };
  for (const Case& c : cases) {
    EXPECT_NEAR(AudioSystem::ConvertVolumeToAttenuation(c.volume), c.attenuation, 1e-4f) << c.volume;
    EXPECT_NEAR(AudioSystem::ConvertAttenuationToVolume(c.attenuation), c.volume, 1e-5f) << c.attenuation;
  }
  // Out of range: clamped on both sides.
  EXPECT_FLOAT_EQ(AudioSystem::ConvertVolumeToAttenuation(2.0f), 0.0f);
  EXPECT_NEAR(AudioSystem::ConvertVolumeToAttenuation(-1.0f), -138.155106f, 1e-4f);
  EXPECT_FLOAT_EQ(AudioSystem::ConvertAttenuationToVolume(6.0f), 1.0f);
  EXPECT_FLOAT_EQ(AudioSystem::ConvertAttenuationToVolume(-200.0f), 0.0f);
}

TEST_F(AudioSystemTest, TheMixerAttenuationReachesEveryChannelOfTheMixerAsAGain) {
  // A fade time of 0 takes effect at once, with no tick in between.
  audio.SetVolume(ECategory::Ui, 0.5f, 0);
  // -13.84 dB is an amplitude of 10^(-13.84/20).
  EXPECT_NEAR(backend.GainOf(kFirstUi), 0.203167f, 1e-4f);
  EXPECT_NEAR(backend.GainOf(kTraffic), 0.203167f, 1e-4f) << "the ambience shares the effects mixer";
  EXPECT_FLOAT_EQ(backend.GainOf(kMusic), 1.0f);
  // Set through Ui and read through Fx: both categories share one mixer, so they share one volume.
  EXPECT_NEAR(audio.GetVolume(ECategory::Fx), 0.5f, 1e-5f);
}

TEST_F(AudioSystemTest, AFadeAfterAMuteStartsFromSilence) {
  audio.InitializeSounds();
  audio.Mute(ECategory::Music);
  session.Run(1.05f);
  // A muted gain is tiny rather than zero: -138.155 dB is an amplitude of about 1.2e-7, hence the
  // upper bound instead of an equality.
  EXPECT_LT(backend.GainOf(kMusic), 1e-5f);
  EXPECT_NEAR(audio.GetVolume(ECategory::Music), 0.0f, 1e-5f);

  audio.Unmute(ECategory::Music);
  session.Run(0.25f);
  const float quarter = audio.GetVolume(ECategory::Music);
  EXPECT_GT(quarter, 0.05f);
  EXPECT_LT(quarter, 0.9f) << "the fade rises from the muted volume, not from full";
  // With the 0.25 s above this makes 1.05 s since the unmute, by when the fade must have reached
  // full volume.
  session.Run(0.8f);
  EXPECT_FLOAT_EQ(audio.GetVolume(ECategory::Music), 1.0f);
  EXPECT_FLOAT_EQ(backend.GainOf(kMusic), 1.0f);
  EXPECT_EQ(backend.ClipOn(kMusic), "market_music_1") << "the song kept playing while muted";
}

TEST_F(AudioSystemTest, ANewFadeReplacesTheOneRunning) {
  audio.SetVolume(ECategory::Ui, 0, 1);
  session.Run(0.5f);
  audio.SetVolume(ECategory::Ui, 1, 0);
  // Long enough for the first fade to have run out its remaining half second; if it were still
  // active it would pull the volume back to 0.
  session.Run(1.0f);
  EXPECT_FLOAT_EQ(audio.GetVolume(ECategory::Ui), 1.0f);
}

TEST_F(AudioSystemTest, EveryCategoryButMusicFollowsTheOneEffectsSwitch) {
  EXPECT_FALSE(audio.IsMute(ECategory::Music)) << "a fresh install has sound on";
  EXPECT_FALSE(audio.IsMute(ECategory::Ui));
  audio.Mute(ECategory::Ui);
  for (ECategory category : {ECategory::Ui, ECategory::Gameplay, ECategory::Fx, ECategory::Envir}) {
    EXPECT_TRUE(audio.IsMute(category)) << AudioSystem::CategoryName(category);
  }
  EXPECT_FALSE(audio.IsMute(ECategory::Music));
  // The default of -1 tells a switch that was never stored from one stored as 0.
  EXPECT_EQ(session.engine.settings().GetInt("IsSfxEnabled", -1), 0);
  EXPECT_FALSE(session.engine.settings().HasKey("IsMusicEnabled"));
  audio.Unmute(ECategory::Ui);
  EXPECT_EQ(session.engine.settings().GetInt("IsSfxEnabled", -1), 1);
}

// Every clip of the game's library is a file in the assets, in Ogg Vorbis.
TEST(MarketAudioSetupTest, EveryClipOfTheLibraryIsAnOggVorbisFileInTheAssets) {
  const AudioSession session({}, std::string(SHOPFRONT_ASSETS_DIR) + "/" + audio::MarketAudioSetup::kClipFolder);
  std::vector<std::string> names;
  for (const auto& node : session.audio->audioLibrary) {
    for (const audio::AudioClip& clip : node.clips) {
      names.push_back(clip.name);
      std::ifstream in(clip.file, std::ios::binary);
      ASSERT_TRUE(in) << clip.file << " is missing; scripts/generate_sounds.py makes it";
      // In an Ogg Vorbis file the codec name follows the first page header and one type byte,
      // about 29 bytes in, so 64 bytes are enough to find it.
      std::string head(64, '\0');
      in.read(head.data(), static_cast<std::streamsize>(head.size()));
      EXPECT_EQ(head.substr(0, 4), "OggS") << clip.file;
      EXPECT_NE(head.find("vorbis"), std::string::npos) << clip.file;
    }
  }
  // Checks the order as well as the names, so a clip added to the library or moved within it must
  // be changed here too.
  EXPECT_EQ(names, (std::vector<std::string>{"ui_button_click", "ui_open_popup", "ui_close_popup", "market_music_1",
                                             "traffic"}));
}

TEST(AudioSwitchesTest, TheSwitchesSurviveARestartAndSilenceTheirMixersFromTheStart) {
  // The process id keeps test processes running side by side out of each other's folder; the
  // removal below clears what an earlier run with the same id left.
  const fs::path folder = fs::temp_directory_path() / ("shopfront_audio_" + std::to_string(::getpid()));
  fs::remove_all(folder);
  fs::create_directories(folder);
  {
    AudioSession first(folder.string());
    first.audio->InitializeSounds();
    first.audio->Mute(ECategory::Music);
    first.audio->Mute(ECategory::Ui);
  }
  {
    AudioSession second(folder.string());
    EXPECT_TRUE(second.audio->IsMute(ECategory::Music));
    EXPECT_TRUE(second.audio->IsMute(ECategory::Fx));
    second.audio->InitializeSounds();
    // Silent before the first frame: no burst of sound at start-up.
    EXPECT_LT(second.backend.GainOf(kMusic), 1e-5f);
    EXPECT_LT(second.backend.GainOf(kFirstUi), 1e-5f);
    EXPECT_LT(second.backend.GainOf(kTraffic), 1e-5f);
    EXPECT_EQ(second.backend.ClipOn(kMusic), "market_music_1") << "the song runs silently, ready to be heard";

    second.audio->Unmute(ECategory::Music);
    second.Run(1.05f);
    EXPECT_FLOAT_EQ(second.backend.GainOf(kMusic), 1.0f);
    // Unmuting music leaves the effects mixer silent, and the third session finds the two switches
    // stored separately.
    EXPECT_LT(second.backend.GainOf(kFirstUi), 1e-5f);
  }
  {
    AudioSession third(folder.string());
    EXPECT_FALSE(third.audio->IsMute(ECategory::Music));
    EXPECT_TRUE(third.audio->IsMute(ECategory::Ui));
  }
  fs::remove_all(folder);
}

}  // namespace
