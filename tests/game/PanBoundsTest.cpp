/*
 * Checks how far the player can pan the camera, in whole games and on the bare range calculation.
 * Start loads a game, runs three frames and fetches the camera's movement and bounds components,
 * so it has to come before the other helpers, which use those pointers. The tests push the camera
 * far out and look at the ground point under the screen's centre to see where the view was
 * stopped.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "agents/MarketAccess.h"
#include "agents/MarketVisualModel.h"
#include "agents/ParkingVisualModel.h"
#include "engine/Camera.h"
#include "engine/Engine.h"
#include "engine/ManualClock.h"
#include "game/GameScene.h"
#include "input/CameraMovementController.h"
#include "input/MarketPanBounds.h"
#include "input/MathUtil.h"

namespace {

namespace fs = std::filesystem;

// Games started from the shipped assets: a new one, and the largest market.
class PanBoundsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dataFolder = fs::temp_directory_path() /
                 ("shopfront_bounds_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    fs::remove_all(dataFolder);
    fs::create_directories(dataFolder);
  }
  void TearDown() override {
    platform.reset();
    fs::remove_all(dataFolder);
  }

  void Start(bool largest) {
    if (largest) {
      // The save has to be in the folder before the engine starts. copy_file throws if the target
      // exists, so no earlier game of the same test may have saved there.
      fs::copy_file(fs::path(SHOPFRONT_ASSETS_DIR) / ".." / "bench" / "data" / "largest_market" / "SaveSave.bytes",
                    dataFolder / "SaveSave.bytes");
    }
    platform = std::make_unique<engine::Engine>(
        engine::EngineConfig{.assetsFolder = SHOPFRONT_ASSETS_DIR, .dataFolder = dataFolder.string(), .clock = &clock});
    game::GameScene::Load(*platform);
    for (int i = 0; i < 3; ++i) platform->Tick(1.0f / 60);
    engine::SceneObject* camera = platform->scene().Find("Main Camera");
    ASSERT_NE(camera, nullptr);
    movement = camera->GetComponent<input::CameraMovementController>();
    bounds = camera->GetComponent<input::MarketPanBounds>();
    ASSERT_TRUE(movement && bounds);
  }
  // The ground point at the screen's centre for a camera position.
  glm::vec3 LookedAtFrom(glm::vec3 position) {
    // The position asked for may lie far out of bounds; the ground point is taken from where the
    // camera ends up.
    movement->SetCameraPosition(position);
    movement->RepositionCamera();
    return input::MathUtil::GetPointInPlane(*movement->CurrentCamera(), {270, 480}, movement->plane);
  }
  // The ground the building and the lot cover.
  input::MarketPanBounds::CentreRange Built() {
    auto building = input::MarketPanBounds::GroundOf(agents::MarketAccess::Building()->gameObject());
    auto lot = input::MarketPanBounds::GroundOf(agents::MarketAccess::Parking()->gameObject());
    EXPECT_TRUE(building && lot);
    // The smallest rectangle around both. It is two-dimensional: its x is the world's x and its y
    // is the world's z, which is why the tests compare centre.z with min.y.
    return {glm::min(building->min, lot->min), glm::max(building->max, lot->max)};
  }

  fs::path dataFolder;
  engine::ManualClock clock{1'700'000'000};
  std::unique_ptr<engine::Engine> platform;
  input::CameraMovementController* movement = nullptr;
  input::MarketPanBounds* bounds = nullptr;
};

TEST_F(PanBoundsTest, ANewGamePansOnlyOverTheMarketThatStands) {
  Start(false);
  ASSERT_NE(movement->priorityBound1, nullptr);
  EXPECT_EQ(movement->CameraBound1(), movement->priorityBound1);
  EXPECT_EQ(movement->CameraBound2(), movement->priorityBound2);
  const auto built = Built();
  const glm::vec3 start = movement->CurrentCamera()->transform().position();
  // From the ground point in view to the camera. While the camera's angle and height stay the
  // same, subtracting it from a camera position gives the point that position looks at.
  const glm::vec3 offset =
      start - input::MathUtil::GetPointInPlane(*movement->CurrentCamera(), {270, 480}, movement->plane);
  // Pushed to each far corner and beyond, the view's centre stays over the
  // built ground (the far edge may pass by the strip the top bar takes).
  for (const glm::vec3 push :
       {glm::vec3(-500, 0, -500), glm::vec3(500, 0, 500), glm::vec3(-500, 0, 500), glm::vec3(500, 0, -500)}) {
    const glm::vec3 centre = LookedAtFrom(start + push);
    EXPECT_GE(centre.x, built.min.x) << push.x << "," << push.z;
    EXPECT_LE(centre.x, built.max.x) << push.x << "," << push.z;
    EXPECT_GE(centre.z, built.min.y) << push.x << "," << push.z;
    EXPECT_LE(centre.z, built.max.y) << push.x << "," << push.z;
  }
  // The scene's own markers reach far out over the grass: the view no longer does.
  const glm::vec3 farthest = LookedAtFrom(start + glm::vec3(0, 0, 500));
  // The marker is a camera position, so the offset is taken off to compare ground with ground. The
  // view has to stop at least ten units short of it.
  const glm::vec3 decorationFar = platform->scene().Find("cameraBound2")->transform.position() - offset;
  EXPECT_LT(farthest.z + 10.0f, decorationFar.z);
}

TEST_F(PanBoundsTest, TheLargestMarketGivesMoreRoomAndTheOpeningViewLiesInside) {
  Start(false);
  // Copied, not referenced: the component behind bounds is gone once the first game is reset.
  const auto small = *bounds->centreRange();
  const glm::vec3 opening = movement->CurrentCamera()->transform().position();
  EXPECT_GT(opening.z, movement->CameraBound1()->position().z);
  EXPECT_LT(opening.z, movement->CameraBound2()->position().z);
  platform.reset();
  Start(true);
  const auto large = *bounds->centreRange();
  // The depth has to grow, while the width may stay the same.
  EXPECT_GT(large.max.y - large.min.y, small.max.y - small.min.y);
  EXPECT_GE(large.max.x - large.min.x, small.max.x - small.min.x);
}

TEST(PanBoundsRangeTest, TheCentreKeepsHalfTheClosestViewInsideAndANarrowMarketHoldsTheMiddle) {
  // Half the view is taken off each side, and the top bar's strip is added to the far edge. First
  // row: x runs from -13 + 4 = -9 to 13 - 4 = 9, z from -18 + 9 = -9 to 20 - 9 + 4 = 15. In the
  // second, x would run from 1 to -1, so it becomes the middle, 0, with half a unit to either
  // side.
  const struct {
    glm::vec2 min, max, half;
    float topBar;
    glm::vec2 expectedMin, expectedMax;
  } kCases[] = {
      {{-13, -18}, {13, 20}, {4, 9}, 4, {-9, -9}, {9, 15}},
      // 6 wide with a half view of 4: no room across, the middle holds.
      {{-3, 0}, {3, 30}, {4, 9}, 0, {-0.5f, 9}, {0.5f, 21}},
  };
  for (const auto& c : kCases) {
    const auto range = input::MarketPanBounds::CentreRangeFor(c.min, c.max, c.half, c.topBar);
    EXPECT_EQ(range.min, c.expectedMin);
    EXPECT_EQ(range.max, c.expectedMax);
  }
}

}  // namespace
