/*
 * Plays a real game at 60 frames a second until some progress widget is active with an employee,
 * then follows that one widget to the end of its service. Every step ticks the engine and then
 * lays out the canvas, so the state and its drawing are read from the same frame. One frame
 * counter runs through both the wait and the service.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "economy/EmployeeController.h"
#include "economy/EmployeesProgressSystem.h"
#include "economy/EmployeesProgressWidget.h"
#include "economy/GeneratorModel.h"
#include "engine/Engine.h"
#include "engine/ManualClock.h"
#include "engine/ui/UiCanvas.h"
#include "game/GameScene.h"
#include "ui/EmployeesProgressView.h"

namespace {

namespace fs = std::filesystem;

// A new game from the shipped assets with the progress bars on a phone's
// canvas: the shops' own services show, fill and hide them.
TEST(ProgressBarsInGameTest, AServingShopEmployeeShowsABarThatFillsAndGoesWhenTheServiceEnds) {
  const fs::path data = fs::temp_directory_path() / "shopfront_progress_bars_in_game";
  fs::remove_all(data);
  fs::create_directories(data);
  engine::ManualClock clock{1'700'000'000};
  {
    // The inner block closes the canvas and the engine before the folder they worked in is deleted
    // below.
    engine::Engine platform(
        engine::EngineConfig{.assetsFolder = SHOPFRONT_ASSETS_DIR, .dataFolder = data.string(), .clock = &clock});
    game::GameScene::Load(platform);
    engine::ui::UiCanvas canvas;
    canvas.SetScreen({540, 960});
    ui::EmployeesProgressView& view = ui::EmployeesProgressView::Attach(platform, canvas.root());

    const economy::EmployeesProgressWidget* serving = nullptr;
    int frames = 0;
    // The limit is 3600 frames, a minute of play, and the service loop goes on with what is left:
    // a bar found after 600 frames has 3000 more.
    for (; frames < 60 * 60 && !serving; ++frames) {
      platform.Tick(1.0f / 60);
      canvas.Layout();
      for (const auto* bar : view.system().widgets()) {
        if (bar->gameObject().activeSelf() && bar->Employee()) serving = bar;
      }
    }
    ASSERT_NE(serving, nullptr) << "no service in a minute of play";
    const economy::EmployeeController* employee = serving->Employee();
    EXPECT_NE(employee->gameObject().transform.parent()->gameObject().GetComponent<economy::GeneratorModel>(), nullptr);
    EXPECT_EQ(employee->phase, economy::EmployeeController::ePhase::PRODUCING);
    engine::ui::UiObject* drawn = canvas.Find("EmployeesProgress/EmployeeProgress_0");
    ASSERT_NE(drawn, nullptr);

    // Starts below any fill, so the first comparison passes.
    float lastFill = -1.0f;
    bool grew = true;
    while (employee->phase == economy::EmployeeController::ePhase::PRODUCING && frames++ < 60 * 60) {
      platform.Tick(1.0f / 60);
      canvas.Layout();
      grew = grew && serving->_progressSlider + 1e-6f >= lastFill;
      // Sampled after the tick, so the last value comes from the frame that ended the service.
      lastFill = serving->_progressSlider;
    }
    EXPECT_TRUE(grew);
    EXPECT_GT(lastFill, 0.9f);
    for (int i = 0; i < 20; ++i) {
      platform.Tick(1.0f / 60);
      canvas.Layout();
    }
    // Its hide has run: unless the next customer is already served.
    if (employee->phase != economy::EmployeeController::ePhase::PRODUCING) {
      EXPECT_FALSE(serving->gameObject().activeSelf());
      EXPECT_FALSE(drawn->activeSelf());
    }
  }
  fs::remove_all(data);
}

}  // namespace
