/*
 * Plays the shipped game and checks the camera's move to a newly built shop: it waits while a menu
 * is open, eases to the shop, stays within the camera bounds and gives way to a drag. The fixture
 * loads the full scene on a fresh data folder; the tests then build a shop through the office menu
 * or directly in the market, and follow the camera controller frame by frame.
 */
#include "ui/CameraGlideToNewShop.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "economy/GeneratorModel.h"
#include "economy/MarketView.h"
#include "engine/Camera.h"
#include "engine/Engine.h"
#include "engine/ManualClock.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiObject.h"
#include "game/GamePlaySytem.h"
#include "game/GameScene.h"
#include "game/MarketSystem.h"
#include "input/CameraMovementController.h"
#include "ui/MarketButton.h"
#include "ui/OfficeManagerMenu.h"
#include "ui/UISystem.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;

// The shipped game on a new save, the first-run hints already seen (their
// camera moves are the tutorial's own), and the camera as the player has it.
class CameraGlideToNewShopTest : public ::testing::Test {
 protected:
  void SetUp() override {
    folder = std::filesystem::temp_directory_path() /
             ("shopfront_glide_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    // Written before the engine is made, so that the setting is already in the data folder when
    // the game starts.
    std::ofstream(folder / "settings.json") << R"({"TutComplete":99})";
    platform = std::make_unique<engine::Engine>(
        engine::EngineConfig{.assetsFolder = SHOPFRONT_ASSETS_DIR, .dataFolder = folder.string(), .clock = &clock});
    root = &game::GameScene::Load(*platform);
    camera = engine::Camera::Main(platform->scene())->gameObject().GetComponent<input::CameraMovementController>();
    ASSERT_NE(camera, nullptr);
    RunFrames(45);  // the main menu is up
  }
  void TearDown() override {
    // The engine goes before its data folder does. The raw pointers below point into it and are
    // dead from here on.
    platform.reset();
    std::filesystem::remove_all(folder);
  }

  void RunFrames(int frames) {
    // Only frame time passes here; the wall clock stays at its starting second throughout.
    for (int i = 0; i < frames; ++i) platform->Tick(kFrame);
  }
  economy::MarketView& market() const { return *root->marketSystem->View(); }
  ui::UISystem& uiSystem() const { return *root->_UISytem; }
  glm::vec3 CameraAt() const { return camera->currentCameraTransform->position(); }
  bool WithinBounds(glm::vec3 at) const {
    const glm::vec3 low = camera->CameraBound1()->position(), high = camera->CameraBound2()->position();
    constexpr float kSlack = 1e-3f;
    // Height is not checked, only x and z. The slack of 0.001 allows for float rounding at an
    // edge, and the first bound must be the lower corner on both axes.
    return at.x >= low.x - kSlack && at.x <= high.x + kSlack && at.z >= low.z - kSlack && at.z <= high.z + kSlack;
  }
  void BuildTheBakeryFromTheOffice() {
    uiSystem().ShowOfficeManagerMenu();
    RunFrames(30);
    // Exactly the price, set once the menu is up. The frame after it lets the button see the new
    // money, as a click is refused while the button cannot be pressed.
    market().money = market().GetGeneratorModel("BAKERY")->_dataModel->build_cost;
    RunFrames(1);
    engine::ui::UiObject* build = uiSystem().canvas().Find("BuildBAKERYButton");
    ASSERT_NE(build, nullptr);
    build->GetComponent<ui::MarketButton>()->OnClickDetected();
    ASSERT_EQ(market().GetGeneratorModel("BAKERY")->level, 1);
  }

  std::filesystem::path folder;
  engine::ManualClock clock{1'700'000'000};
  std::unique_ptr<engine::Engine> platform;
  game::GamePlaySytem* root = nullptr;
  input::CameraMovementController* camera = nullptr;
};

TEST_F(CameraGlideToNewShopTest, TheGlideWaitsForTheOfficeToCloseThenEasesToTheNewShopAndRestsInBounds) {
  const glm::vec3 before = CameraAt();
  BuildTheBakeryFromTheOffice();
  // Two seconds of frames; exact equality holds because nothing may touch the camera at all.
  for (int frame = 0; frame < 120; ++frame) {
    RunFrames(1);
    ASSERT_EQ(CameraAt(), before) << "the camera moved under the open menu, frame " << frame;
  }

  uiSystem().officeManagerMenu()->BackButton->onClick.Emit();
  // Still not while the menu slides away.
  int framesToStart = 0;
  while (!camera->IsGliding() && framesToStart < 60) {
    RunFrames(1);
    ++framesToStart;
    // On the frame the glide starts the camera may already have moved, so its place is compared
    // only while no glide runs.
    if (!camera->IsGliding()) {
      ASSERT_EQ(CameraAt(), before);
    }
  }
  ASSERT_TRUE(camera->IsGliding()) << "no glide once the office closed";
  EXPECT_FALSE(uiSystem().HasMenuVisible());
  const economy::GeneratorModel& shop = *market().GetGeneratorModel("BAKERY");
  // The point to show is the middle of the shop's collider along z, not the object's origin.
  const glm::vec3 bakery = shop.transform().position() + glm::vec3(0, 0, shop.gameObject().collider->center.z);
  const glm::vec3 end = camera->targetPosition;
  std::vector<float> left{glm::distance(CameraAt(), end)};  // distance to the end, frame by frame
  // At 60 frames a second this is 1.5 s, enough for the glide to end and rest.
  for (int frame = 0; frame < 90; ++frame) {
    RunFrames(1);
    ASSERT_TRUE(WithinBounds(CameraAt())) << "frame " << frame;
    left.push_back(glm::distance(CameraAt(), end));
  }
  EXPECT_FALSE(camera->IsGliding());
  EXPECT_NE(CameraAt(), before);
  EXPECT_EQ(CameraAt(), camera->RestingPositionFor(bakery)) << "it ends on the bakery, as near as the bounds allow";
  // Eased: slow at the start and at the end, never turning back.
  std::vector<float> steps;
  for (size_t i = 1; i < left.size(); ++i) {
    EXPECT_LE(left[i], left[i - 1] + 1e-4f) << "frame " << i;
    // Frames after the arrival are left out; their steps of 0 would make the check of the last
    // step pass for any glide.
    if (left[i - 1] > 0) steps.push_back(left[i - 1] - left[i]);
  }
  ASSERT_GT(steps.size(), 10u);
  const float largest = *std::max_element(steps.begin(), steps.end());
  // At an even speed all steps would be about equal, and both checks would fail.
  EXPECT_LT(steps.front(), largest * 0.5f);
  EXPECT_LT(steps.back(), largest * 0.5f);
}

TEST_F(CameraGlideToNewShopTest, AShopBuiltWithNoMenuOpenIsShownAtOnceAndADragTakesOver) {
  const glm::vec3 before = CameraAt();
  ASSERT_FALSE(uiSystem().HasMenuVisible());
  market().money = 1e9;
  // Builds through the market without the office, so there is no menu to wait for.
  ASSERT_TRUE(market().BuildNextShop());
  RunFrames(2);
  EXPECT_TRUE(camera->IsGliding());
  RunFrames(10);
  EXPECT_NE(CameraAt(), before);

  engine::Gesture drag;
  drag.startPosition = drag.position = glm::vec2(500, 900);
  // Calls the swipe handler directly, in the middle of the glide; the glide must end within the
  // call, with no frame run.
  camera->HandleOn_SwipeStart(drag);
  EXPECT_FALSE(camera->IsGliding()) << "the player's finger wins";
}

}  // namespace
