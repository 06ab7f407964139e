/*
 * Plays clips, and then the game's own audio, through the SDL mixer backend and judges the raw
 * samples that come out. The fixture gives each test a fresh folder and points SDL at a file
 * inside it. A measuring test opens a backend, plays, waits in real time, lets the backend go out
 * of scope and reads the file after that. The later tests put the whole game on top, first inside
 * this process and then as a separate windowed program. Where audio cannot open at the start, a
 * test is skipped, not failed.
 */
#include "app/SdlMixerBackend.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <thread>
#include <vector>

#include "RunProcess.h"
#include "VirtualDisplay.h"
#include "audio/AudioSystem.h"
#include "engine/Engine.h"
#include "engine/ManualClock.h"
#include "game/GamePlaySytem.h"
#include "game/GameScene.h"

// The real sound output, written to a file by SDL's disk audio driver and
// measured: what the player would hear is not silence, and a switched-off
// switch is.
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

struct Loudness {
  double peak = 0;  // 0..1 of full scale
  double rms = 0;
  // An rms of 0.1 gives -20 dB. Zero has no logarithm, so silence gets -999, which stays below any
  // realistic threshold and prints as a plain number.
  double RmsDecibels() const { return rms > 0 ? 20.0 * std::log10(rms) : -999.0; }
};

// Signed 16-bit samples, as the device is opened.
Loudness Measure(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  Loudness loudness;
  const size_t count = bytes.size() / 2;
  double sum = 0;
  for (size_t i = 0; i < count; ++i) {
    int16_t sample;
    std::memcpy(&sample, bytes.data() + 2 * i, 2);
    // Dividing by 32768 keeps the peak within 0..1: a sample of 16384 gives 0.5 and the lowest,
    // -32768, exactly 1.
    const double value = sample / 32768.0;
    loudness.peak = std::max(loudness.peak, std::abs(value));
    sum += value * value;
  }
  // With no samples both fields stay 0, so an empty or missing file measures the same as silence.
  if (count) loudness.rms = std::sqrt(sum / static_cast<double>(count));
  return loudness;
}

// Seconds from the first to the last sample above 1/1000 of full scale.
double SoundingSeconds(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  const size_t count = bytes.size() / 2;
  // Starting at count marks that nothing loud enough was found; the return then gives 0 seconds.
  size_t first = count, last = 0;
  for (size_t i = 0; i < count; ++i) {
    int16_t sample;
    std::memcpy(&sample, bytes.data() + 2 * i, 2);
    // A thousandth of 32768 is about 32.8, hence 33.
    if (std::abs(sample) < 33) continue;
    first = std::min(first, i);
    last = i;
  }
  // The indexes run over interleaved left and right samples at 44100 Hz, so 88200 of them make one
  // second.
  return first < count ? static_cast<double>(last - first) / 2.0 / 44100.0 : 0.0;
}

std::string ClipFile(const std::string& name) { return std::string(SHOPFRONT_ASSETS_DIR) + "/audio/" + name + ".ogg"; }

class SdlMixerBackendTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Process id and test name keep tests that run side by side out of each other's files.
    folder = fs::temp_directory_path() / ("shopfront_sound_" + std::to_string(::getpid()) + "_" +
                                          ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(folder);
    fs::create_directories(folder / "data");
    // SDL takes the driver and the file name from the environment when audio opens, so both are
    // set here, before a test calls Open().
    output = folder / "sound.raw";
    ::setenv("SDL_AUDIODRIVER", "disk", 1);
    ::setenv("SDL_DISKAUDIOFILE", output.c_str(), 1);
  }
  void TearDown() override { fs::remove_all(folder); }

  // Returns null when audio cannot open and leaves the reason in skipReason for the skip message.
  std::unique_ptr<app::SdlMixerBackend> Open() {
    std::string error;
    auto backend = app::SdlMixerBackend::Open(error);
    if (!backend) skipReason = error;
    return backend;
  }

  // The disk driver writes in real time; give it time to write the sound.
  static void Listen(std::chrono::milliseconds length) { std::this_thread::sleep_for(length); }

  fs::path folder, output;
  std::string skipReason;
};

TEST_F(SdlMixerBackendTest, AClipPlayedOnAChannelIsWrittenAndAMutedChannelIsSilent) {
  {
    // The inner block destroys the backend before the file is measured, so the measurement does
    // not run against a device still writing.
    auto backend = Open();
    if (!backend) GTEST_SKIP() << "SDL audio cannot open: " << skipReason;
    backend->ReserveChannels(2);
    ASSERT_TRUE(backend->Play(0, {"ui_open_popup", ClipFile("ui_open_popup")}, false, 1.0f));
    EXPECT_TRUE(backend->IsPlaying(0));
    EXPECT_FALSE(backend->IsPlaying(1));
    // Polls for at most 40 times 50 ms, two seconds, so a clip that never ends fails the next
    // check instead of hanging the test.
    for (int i = 0; i < 40 && backend->IsPlaying(0); ++i) Listen(50ms);
    EXPECT_FALSE(backend->IsPlaying(0)) << "a one-shot clip ends by itself";
  }
  const Loudness heard = Measure(output);
  EXPECT_GT(heard.peak, 0.2) << "the pop-up sound reaches the output";
  std::cout << "ui_open_popup through the disk driver: peak " << heard.peak << ", rms " << heard.RmsDecibels()
            << " dBFS\n";

  {
    auto backend = Open();
    ASSERT_TRUE(backend);
    backend->ReserveChannels(1);
    // The gain is set before Play, so no sample goes out at full volume first; a single one would
    // break the exact zero check below.
    backend->SetGain(0, 0.0f);
    ASSERT_TRUE(backend->Play(0, {"ui_open_popup", ClipFile("ui_open_popup")}, false, 1.0f));
    Listen(500ms);
  }
  EXPECT_EQ(Measure(output).peak, 0.0) << "gain 0 is silence";
}

TEST_F(SdlMixerBackendTest, APitchOfTwoPlaysTheClipAnOctaveUpInHalfTheTime) {
  const audio::AudioClip popup{"ui_open_popup", ClipFile("ui_open_popup")};
  double seconds[2] = {0, 0};
  const float pitches[2] = {1.0f, 2.0f};
  for (int i = 0; i < 2; ++i) {
    {
      auto backend = Open();
      if (!backend) GTEST_SKIP() << "SDL audio cannot open: " << skipReason;
      backend->ReserveChannels(1);
      ASSERT_TRUE(backend->Play(0, popup, false, pitches[i]));
      for (int wait = 0; wait < 40 && backend->IsPlaying(0); ++wait) Listen(50ms);
    }
    seconds[i] = SoundingSeconds(output);
  }
  EXPECT_NEAR(seconds[0], 0.42, 0.03);
  // Compared with the measured first length, not a fixed number: 0.42 s at normal pitch should
  // become about 0.21 s.
  EXPECT_NEAR(seconds[1], seconds[0] / 2, 0.03);
}

TEST_F(SdlMixerBackendTest, AClipThatCannotBeReadFailsToPlayAndTheOthersStillPlay) {
  auto backend = Open();
  if (!backend) GTEST_SKIP() << "SDL audio cannot open: " << skipReason;
  backend->ReserveChannels(2);
  const audio::AudioClip missing{"ui_missing", (folder / "ui_missing.ogg").string()};
  EXPECT_FALSE(backend->Play(0, missing, false, 1.0f));
  // Asked twice on purpose: a failed load must not count as a loaded clip the next time.
  EXPECT_FALSE(backend->Play(0, missing, false, 1.0f));
  EXPECT_FALSE(backend->IsPlaying(0));
  EXPECT_FALSE(backend->Play(5, {"ui_button_click", ClipFile("ui_button_click")}, false, 1.0f)) << "no channel 5";
  EXPECT_TRUE(backend->Play(1, {"ui_button_click", ClipFile("ui_button_click")}, false, 1.0f));
}

// The game over the device: the root starts the audio system, the music
// starts with the game,
// and the stored switches decide whether anything is heard.
class GameAudioSession {
 public:
  GameAudioSession(audio::AudioBackend& backend, const fs::path& dataFolder)
      : engine(engine::EngineConfig{
            .assetsFolder = SHOPFRONT_ASSETS_DIR, .dataFolder = dataFolder.string(), .clock = &clock}) {
    audioSystem = game::GameScene::Load(engine, backend).audioSystem();
  }
  void Run(int frames) {
    for (int i = 0; i < frames; ++i) {
      // Game time advances by a fixed step while the sleep lets the disk driver keep pace; 30
      // frames give about half a second of sound.
      engine.Tick(1.0f / 60.0f);
      std::this_thread::sleep_for(16ms);
    }
  }
  // Declared before the engine, which holds its address: members are built in this order and
  // destroyed in reverse, so the clock outlives the engine.
  engine::ManualClock clock;
  engine::Engine engine;
  audio::AudioSystem* audioSystem = nullptr;
};

TEST_F(SdlMixerBackendTest, TheGameMusicAndAClickAreHeardUnlessTheSwitchesAreOff) {
  {
    auto backend = Open();
    if (!backend) GTEST_SKIP() << "SDL audio cannot open: " << skipReason;
    // The session uses the backend by reference, so the backend is declared first and destroyed
    // last.
    GameAudioSession session(*backend, folder / "data");
    EXPECT_TRUE(session.audioSystem->Play("ui_button_click"));
    session.Run(30);
  }
  const Loudness music = Measure(output);
  EXPECT_GT(music.peak, 0.1);
  EXPECT_GT(music.RmsDecibels(), -40.0);
  std::cout << "music, ambience and a click: peak " << music.peak << ", rms " << music.RmsDecibels() << " dBFS\n";

  {
    auto backend = Open();
    ASSERT_TRUE(backend);
    // Runs no frames; this session just switches both categories off, and the next one must find
    // that in the same data folder.
    GameAudioSession session(*backend, folder / "data");
    session.audioSystem->Mute(audio::AudioSystem::ECategory::Music);
    session.audioSystem->Mute(audio::AudioSystem::ECategory::Ui);
  }
  {
    auto backend = Open();
    ASSERT_TRUE(backend);
    GameAudioSession restarted(*backend, folder / "data");
    restarted.audioSystem->Play("ui_button_click");
    restarted.Run(30);
  }
  EXPECT_EQ(Measure(output).peak, 0.0) << "both switches stayed off over the restart";
}

TEST_F(SdlMixerBackendTest, TheWindowedGamePlaysItsMusic) {
  if (!testing_support::VirtualDisplay::Available())
    GTEST_SKIP() << "Xvfb is not installed (scripts/setup installs xvfb)";
  const testing_support::VirtualDisplay display("540x960x24");
  ASSERT_TRUE(display.Ready()) << "Xvfb did not start";
  const auto result = testing_support::RunProcess(
      display.Environment() + "SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE=" + output.string() + " " + SHOPFRONT_BINARY +
      " --skip-splash --data-dir " + (folder / "data").string() + " --frames 90");
  ASSERT_EQ(result.exitCode, 0) << result.errors;
  // The game can run on without an audio device and says so on standard error, which skips the
  // test here.
  if (result.errors.find("plays without sound") != std::string::npos) GTEST_SKIP() << result.errors;
  const Loudness heard = Measure(output);
  EXPECT_GT(heard.peak, 0.05) << result.errors;
  // One sample frame is two 16-bit channels, four bytes.
  std::cout << "windowed game, 90 frames: " << fs::file_size(output) / 4 << " sample frames, peak " << heard.peak
            << ", rms " << heard.RmsDecibels() << " dBFS\n";
}

}  // namespace
