/*
 * Runs the employees' progress bars through a real engine, camera and canvas. The fixture attaches
 * the view to the canvas root; the tests drive the view's system with Show, UpdateProgress and
 * Hide, step frames, and read the bar's bounds, fill width, alpha and active state back from the
 * canvas. The last test steps no frames and only looks at the order of the root's children.
 */
#include <gtest/gtest.h>

#include "economy/EmployeeController.h"
#include "economy/EmployeesProgressSystem.h"
#include "engine/Camera.h"
#include "engine/Engine.h"
#include "engine/ManualClock.h"
#include "engine/ui/UiCanvas.h"
#include "engine/ui/UiCanvasGroup.h"
#include "ui/EmployeesProgressView.h"

namespace {

// A phone-sized canvas over a camera looking down at the market floor at a
// tilt, and one employee.
class EmployeesProgressViewTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::SceneObject& cameraObject = engine.scene().CreateObject("camera");
    cameraObject.tag = engine::Camera::kMainCameraTag;
    cameraObject.transform.SetPosition(glm::vec3(0, 20, -12));
    // Aiming at the origin puts an employee standing there at the middle of the screen, (270,
    // 480), the point the distance check of the first test measures from.
    cameraObject.transform.LookAt(glm::vec3(0, 0, 0), glm::vec3(0, 1, 0));
    camera = &cameraObject.AddComponent<engine::Camera>();
    camera->SetPixelSize(540, 960);
    canvas.SetScreen(glm::vec2(540, 960));
    view = &ui::EmployeesProgressView::Attach(engine, canvas.root());
    employee = &engine.scene().CreateObject("employee").AddComponent<economy::EmployeeController>();
  }

  // The tick comes before the layout so that the bounds read afterwards include what changed
  // during this tick.
  void Frame() {
    engine.Tick(1.0f / 60);
    canvas.Layout();
  }
  engine::ui::UiObject& Bar() { return *canvas.Find("EmployeesProgress/EmployeeProgress_0"); }
  glm::vec2 BarCentre() {
    // The bounds are left, top, width and height, so half the size is added to reach the centre.
    const glm::vec4 box = Bar().ScreenBounds();
    return {box.x + box.z * 0.5f, box.y + box.w * 0.5f};
  }
  // Where the bar belongs: over the employee's projected feet (top-left
  // pixels), lifted by the view's offset at the canvas's scale of 0.5.
  glm::vec2 Expected() {
    const glm::vec3 screen = camera->WorldToScreenPoint(employee->transform().position());
    // The projected y grows upwards while the canvas's grows downwards, hence 960 minus y; lifting
    // the bar then means subtracting.
    return {screen.x, 960.0f - screen.y - ui::EmployeesProgressView::kOffset.y * 0.5f};
  }

  // Declared before the engine, which keeps a pointer to it: members are destroyed in reverse
  // order, so the clock outlives the engine.
  engine::ManualClock clock;
  engine::Engine engine{engine::EngineConfig{.clock = &clock}};
  engine::Camera* camera = nullptr;
  engine::ui::UiCanvas canvas;
  ui::EmployeesProgressView* view = nullptr;
  economy::EmployeeController* employee = nullptr;
};

TEST_F(EmployeesProgressViewTest, TheBarFollowsAMovingEmployeeAndShowsThePartDone) {
  ASSERT_EQ(economy::EmployeesProgressSystem::Installed(), &view->system());
  view->system().Show(*employee);
  for (const glm::vec3 position :
       {glm::vec3(0, 0, 0), glm::vec3(2, 0, 1), glm::vec3(-1.5f, 0, 4), glm::vec3(1, 0, -3)}) {
    employee->transform().SetPosition(position);
    Frame();
    ASSERT_TRUE(Bar().activeInHierarchy());
    EXPECT_NEAR(BarCentre().x, Expected().x, 0.5f) << position.x << "," << position.z;
    EXPECT_NEAR(BarCentre().y, Expected().y, 0.5f) << position.x << "," << position.z;
  }
  // Two bars' worth apart on the screen: the bar really moved.
  EXPECT_GT(glm::distance(Expected(), glm::vec2(270, 480)), 60.0f);

  // 30 % left: 70 % of the inner width is filled.
  view->system().UpdateProgress(*employee, 0.3f);
  Frame();
  // The 10 is the width the bar loses to its edges; the fill is measured against what remains.
  const float inner = ui::EmployeesProgressView::kBarSize.x - 10.0f;
  EXPECT_NEAR(Bar().children().front()->size().x, inner * 0.7f, 0.01f);
}

TEST_F(EmployeesProgressViewTest, AHiddenBarFadesThenLeavesTheScreenAndABarWhoseEmployeeIsGoneIsNotShown) {
  view->system().Show(*employee);
  for (int i = 0; i < 15; ++i) Frame();
  EXPECT_FLOAT_EQ(Bar().GetComponent<engine::ui::UiCanvasGroup>()->alpha, 1.0f);
  view->system().Hide(*employee);
  // Six frames are 0.1 s, which must land inside the fade: still active, but no longer opaque. The
  // 15 frames after them bring it to 0.35 s, past its end.
  for (int i = 0; i < 6; ++i) Frame();
  EXPECT_TRUE(Bar().activeSelf());
  EXPECT_LT(Bar().GetComponent<engine::ui::UiCanvasGroup>()->alpha, 1.0f);
  for (int i = 0; i < 15; ++i) Frame();
  EXPECT_FALSE(Bar().activeSelf());

  view->system().Show(*employee);
  Frame();
  EXPECT_TRUE(Bar().activeSelf());
  // There is no Hide here: the bar has to go away because its employee did, within two frames.
  engine.scene().Destroy(&employee->gameObject());
  Frame();
  Frame();
  EXPECT_FALSE(Bar().activeSelf());
}

// The bars are part of the world: a menu open over a busy lane hides them.
TEST_F(EmployeesProgressViewTest, TheBarsDrawUnderTheInterfaceMadeBeforeThem) {
  engine::ui::UiCanvas game;
  game.root().CreateChild("Menus");
  game.root().CreateChild("Hud");
  ui::EmployeesProgressView::Attach(engine, game.root());
  const auto& layers = game.root().children();
  ASSERT_EQ(layers.size(), 3u);
  EXPECT_EQ(layers[0]->name, "EmployeesProgress");
  EXPECT_EQ(layers[1]->name, "Menus");
  EXPECT_EQ(layers[2]->name, "Hud");
}

}  // namespace
