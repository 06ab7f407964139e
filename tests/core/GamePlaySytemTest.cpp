/*
 * Starts the whole game from the shipped assets and watches the root object over simulated frames.
 * Start builds an engine on a manual clock and loads the scene, RunFrames then advances it in
 * steps of a sixtieth of a second, and resetting the engine plays the part of closing the game.
 * The data folder outlives that reset, which is how the restart test finds the earlier state.
 */
#include "core/GamePlaySytem.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "core/GameScene.h"
#include "core/MarketSystem.h"
#include "engine/Engine.h"
#include "engine/ManualClock.h"

namespace {

// A game started from the shipped assets with a fresh data folder.
class GameStartTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dataFolder = std::filesystem::temp_directory_path() /
                 ("shopfront_start_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    std::filesystem::remove_all(dataFolder);
    std::filesystem::create_directories(dataFolder);
  }
  void TearDown() override {
    // The engine goes first, so that nothing it does while shutting down can write into a folder
    // already removed.
    game.reset();
    std::filesystem::remove_all(dataFolder);
  }

  core::GamePlaySytem& Start() {
    game = std::make_unique<engine::Engine>(engine::EngineConfig{
        .assetsFolder = SHOPFRONT_ASSETS_DIR, .dataFolder = dataFolder.string(), .clock = &clock});
    return core::GameScene::Load(*game);
  }

  void RunFrames(int count) {
    for (int i = 0; i < count; ++i) game->Tick(1.0f / 60);
  }

  std::filesystem::path dataFolder;
  // The engine holds a pointer to this clock, so it is declared before game and destroyed after
  // it.
  engine::ManualClock clock{1'700'000'000};
  std::unique_ptr<engine::Engine> game;
};

TEST_F(GameStartTest, StartsEverySystemAndPublishesTheInstances) {
  core::GamePlaySytem& root = Start();
  EXPECT_EQ(core::GamePlaySytem::instance, &root);
  EXPECT_EQ(core::MarketSystem::_instance, root.marketSystem);
  EXPECT_EQ(game->application().targetFrameRate(), 60);
  EXPECT_EQ(root._generatorStaticModels.size(), root.modelIDList.size());
  EXPECT_TRUE(root.marketSystem->IsCarSpawnEnabled);
  ASSERT_NE(root._serverTimer, nullptr);
  EXPECT_EQ(root._serverTimer->GetServerTimestamp(), 1'700'000'000);
}

TEST_F(GameStartTest, IntroShowsTheMenuAfterATenthAndTheWelcomeBackAfterSixTenths) {
  core::GamePlaySytem& root = Start();
  // Five frames make 0.083 s, short of a tenth, and the sixth reaches 0.1 s. Likewise 35 frames
  // make 0.583 s and the 36th 0.6 s. A negative time means not shown yet.
  RunFrames(5);
  EXPECT_LT(root.mainMenuShownAt, 0);
  RunFrames(1);
  EXPECT_NEAR(root.mainMenuShownAt, 0.1, 1e-4);
  RunFrames(29);
  EXPECT_LT(root.welcomeMenuShownAt, 0);
  RunFrames(1);
  EXPECT_NEAR(root.welcomeMenuShownAt, 0.6, 1e-4);
}

TEST_F(GameStartTest, EscapeQuitsAtTheEndOfTheFrame) {
  Start();
  RunFrames(2);
  EXPECT_FALSE(game->application().quitRequested());
  game->input().PressKey(engine::Key::Escape);
  RunFrames(1);
  EXPECT_TRUE(game->application().quitRequested());
}

TEST_F(GameStartTest, PremiumResearchesSurviveARestart) {
  {
    core::GamePlaySytem& root = Start();
    root.IncreaseCityEarning();
    root.IncreaseMarketing();
    EXPECT_FLOAT_EQ(root._increaseCityEarning, 0.5f);
    // Ends the first run before the second Start; root dangles from here on, hence the inner
    // scope.
    game.reset();
  }
  core::GamePlaySytem& again = Start();
  EXPECT_FLOAT_EQ(again._increaseCityEarning, 0.5f);
  EXPECT_EQ(again._increaseMarketingCampain, 1200);
  EXPECT_FLOAT_EQ(again._multiSpeedClient, 0.0f);
}

}  // namespace
