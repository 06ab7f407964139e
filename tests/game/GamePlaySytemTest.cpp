/*
 * Starts whole games from the shipped assets and checks them through their root component: the
 * systems it publishes, the timing of the intro, quitting, bought researches and sound. A test
 * builds the engine over its own temporary folder, loads the scene and then steps frames of a
 * sixtieth of a second by hand, so a moment in the intro can be pinned to one frame. A restart is
 * a second engine over the same folder.
 */
#include "game/GamePlaySytem.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "audio/AudioSystem.h"
#include "audio/RecordingAudioBackend.h"
#include "engine/Engine.h"
#include "engine/ManualClock.h"
#include "engine/ui/UiText.h"
#include "game/FrameOrder.h"
#include "game/GameScene.h"
#include "game/MarketSystem.h"
#include "ui/MainMenu.h"
#include "ui/UISystem.h"

namespace {

// A game started from the shipped assets with a fresh data folder.
class GameStartTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dataFolder = std::filesystem::temp_directory_path() /
                 ("shopfront_start_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    // Clears what an aborted earlier run may have left, since the path depends only on the test's
    // name and comes back the same.
    std::filesystem::remove_all(dataFolder);
    std::filesystem::create_directories(dataFolder);
  }
  void TearDown() override {
    // The engine goes before its folder, so whatever it does while shutting down still finds the
    // folder in place.
    platform.reset();
    std::filesystem::remove_all(dataFolder);
  }

  game::GamePlaySytem& Start() {
    // The new engine is built before the assignment destroys an old one, so a test that restarts
    // the game resets platform first; otherwise two engines would share the folder.
    platform = std::make_unique<engine::Engine>(
        engine::EngineConfig{.assetsFolder = SHOPFRONT_ASSETS_DIR, .dataFolder = dataFolder.string(), .clock = &clock});
    return game::GameScene::Load(*platform);
  }

  void RunFrames(int count) {
    for (int i = 0; i < count; ++i) platform->Tick(1.0f / 60);
  }

  std::filesystem::path dataFolder;
  // Declared before platform and so destroyed after it: the engine keeps a pointer to this clock.
  engine::ManualClock clock{1'700'000'000};
  std::unique_ptr<engine::Engine> platform;
};

TEST_F(GameStartTest, StartsEverySystemAndPublishesTheInstances) {
  game::GamePlaySytem& root = Start();
  EXPECT_EQ(game::GamePlaySytem::instance, &root);
  EXPECT_EQ(game::MarketSystem::_instance, root.marketSystem);
  EXPECT_EQ(platform->application().targetFrameRate(), 60);
  EXPECT_EQ(root.catalogue().size(), root.modelIDList.size());
  EXPECT_TRUE(root.marketSystem->IsCarSpawnEnabled);
  ASSERT_NE(root.serverTimer(), nullptr);
  EXPECT_EQ(root.serverTimer()->GetServerTimestamp(), 1'700'000'000);
}

TEST_F(GameStartTest, IntroShowsTheMenuAfterATenthAndTheWelcomeBackAfterSixTenths) {
  game::GamePlaySytem& root = Start();
  // Five frames make 0.083 s and the sixth makes 0.1 s. A negative time means the menu has not
  // been shown yet.
  RunFrames(5);
  EXPECT_LT(root.mainMenuShownAt, 0);
  RunFrames(1);
  EXPECT_NEAR(root.mainMenuShownAt, 0.1, 1e-4);
  // Frame 35 is at 0.583 s, frame 36 at 0.6 s.
  RunFrames(29);
  EXPECT_LT(root.welcomeMenuShownAt, 0);
  RunFrames(1);
  EXPECT_NEAR(root.welcomeMenuShownAt, 0.6, 1e-4);
}

TEST_F(GameStartTest, EscapeQuitsAtTheEndOfTheFrame) {
  // A player past the first hints: the key closes a hint before it quits.
  std::ofstream(dataFolder / "settings.json") << R"({"TutComplete":99})";
  Start();
  RunFrames(2);
  EXPECT_FALSE(platform->application().quitRequested());
  platform->input().PressKey(engine::Key::Escape);
  RunFrames(1);
  EXPECT_TRUE(platform->application().quitRequested());
}

TEST_F(GameStartTest, PremiumResearchesSurviveARestart) {
  {
    game::GamePlaySytem& root = Start();
    root.IncreaseCityEarning();
    root.IncreaseMarketing();
    EXPECT_FLOAT_EQ(root.increaseCityEarning(), 0.5f);
    // Ends the first game before the second starts; root dangles from here on, which the inner
    // scope keeps out of reach.
    platform.reset();
  }
  game::GamePlaySytem& again = Start();
  EXPECT_FLOAT_EQ(again.increaseCityEarning(), 0.5f);
  EXPECT_EQ(again.increaseMarketingCampain(), 1200);
  EXPECT_FLOAT_EQ(again.multiSpeedClient(), 0.0f);
}

TEST_F(GameStartTest, TheInterfaceRunsFirstInEveryFrame) {
  const engine::UpdateOrder order = game::FrameOrder::Market();
  EXPECT_EQ(order.GroupOf(typeid(ui::UISystem)), 0u);
  EXPECT_LT(order.GroupOf(typeid(ui::UISystem)), order.GroupOf(typeid(game::GamePlaySytem)));
}

TEST_F(GameStartTest, TheRootStartsTheSoundOverTheAppsBackendAndTheInterfaceShowsTheMoney) {
  platform = std::make_unique<engine::Engine>(
      engine::EngineConfig{.assetsFolder = SHOPFRONT_ASSETS_DIR, .dataFolder = dataFolder.string(), .clock = &clock});
  audio::RecordingAudioBackend sound;
  game::GamePlaySytem& root = game::GameScene::Load(*platform, sound, {{540, 960}, 0, 0});
  ASSERT_NE(root.audioSystem(), nullptr);
  EXPECT_EQ(audio::AudioSystem::_instance, root.audioSystem());
  ASSERT_NE(ui::UISystem::instance, nullptr);
  RunFrames(1);
  const std::vector<std::string> played = sound.PlayedClips();
  EXPECT_NE(std::find(played.begin(), played.end(), "market_music_1"), played.end());
  EXPECT_EQ(ui::UISystem::instance->canvas().Find("Money")->GetComponent<engine::ui::UiText>()->text, "200");
  EXPECT_FALSE(ui::UISystem::instance->mainMenu().root().activeSelf() && ui::UISystem::instance->mainMenu().IsVisible())
      << "the bottom bar waits for the intro";
  // With the frame before, 25 frames or 0.417 s have passed, beyond the 0.3 s needed.
  RunFrames(24);  // 0.1 s + its 0.2 s animation
  EXPECT_TRUE(ui::UISystem::instance->mainMenu().IsVisible());
  // The backend is a local of this test and dies before TearDown runs, so the engine using it has
  // to go first.
  platform.reset();
}

}  // namespace
