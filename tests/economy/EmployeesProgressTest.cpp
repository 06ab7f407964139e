/*
 * Checks how progress bars are lent to employees, follow them on screen and are given back. Game
 * time passes only when a test calls Run, so each test drives the system through Show,
 * UpdateProgress and the hide calls and then reads the bar's public state. A bar counts as handed
 * out from Show until its hide has ended, which takes a fade with Hide and happens at once with
 * HideEmployeee.
 */
#include <gtest/gtest.h>

#include "economy/EmployeeController.h"
#include "economy/EmployeesProgressSystem.h"
#include "economy/EmployeesProgressWidget.h"
#include "engine/Camera.h"
#include "engine/Engine.h"
#include "engine/ManualClock.h"

namespace {

// A progress system with one template bar, a camera looking straight down
// at the origin and two employees.
class EmployeesProgressTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::SceneObject& cameraObject = engine.scene().CreateObject("camera");
    cameraObject.transform.SetPosition(glm::vec3(0, 20, 0));
    // The view direction is (0, -1, 0), so an up vector of (0, 1, 0) would be parallel to it and
    // leave the sideways axis undefined; z serves as up instead.
    cameraObject.transform.LookAt(glm::vec3(0, 0, 0), glm::vec3(0, 0, 1));
    camera = &cameraObject.AddComponent<engine::Camera>();

    engine::SceneObject& systemObject = engine.scene().CreateObject("progress");
    engine::SceneObject& barObject = engine.scene().CreateObject("bar", &systemObject.transform);
    // The offset and the widget are on the bar before the system is added and Init runs, so the
    // bar is complete when it is registered and renamed.
    barObject.props = {{"_offfset", {0, 40}}};
    barObject.AddComponent<economy::EmployeesProgressWidget>();
    system = &systemObject.AddComponent<economy::EmployeesProgressSystem>();
    system->camera = camera;
    system->Init();
    for (auto*& employee : employees) {
      employee = &engine.scene().CreateObject("employee").AddComponent<economy::EmployeeController>();
    }
    employees[1]->Index = 1;
  }

  void Run(double seconds) {
    // Adding 0.5 before the cast rounds to the nearest frame: 0.1 s is 6 ticks, 0.15 s is 9, and
    // 1.0 / 60 still gives one tick if the product lands just below 1.
    for (int i = 0, n = static_cast<int>(seconds * 60 + 0.5); i < n; ++i) engine.Tick(1.0f / 60);
  }

  // Declared before the engine, which is given its address: members are destroyed in reverse
  // order, so the clock outlives the engine.
  engine::ManualClock clock;
  engine::Engine engine{engine::EngineConfig{.clock = &clock}};
  engine::Camera* camera = nullptr;
  economy::EmployeesProgressSystem* system = nullptr;
  economy::EmployeeController* employees[2] = {};
};

TEST_F(EmployeesProgressTest, TheRegisteredBarIsNamedHiddenAndFree) {
  ASSERT_EQ(system->widgets().size(), 1u);
  const economy::EmployeesProgressWidget& bar = *system->widgets()[0];
  EXPECT_EQ(bar.gameObject().name, "EmployeeProgress_0");
  EXPECT_FALSE(bar.gameObject().activeSelf());
  EXPECT_EQ(bar.transform().localScale(), glm::vec3(0.0f));
  EXPECT_FALSE(system->IsHandedOut(bar));
  EXPECT_EQ(bar.RaycastCamera, camera);
}

TEST_F(EmployeesProgressTest, ShowingFollowsTheEmployeeAndUpdatesShowTheDonePart) {
  system->Show(*employees[1]);
  economy::EmployeesProgressWidget& bar = *system->widgets()[0];
  EXPECT_TRUE(bar.gameObject().activeSelf());
  EXPECT_EQ(bar.Employee(), employees[1]);
  EXPECT_EQ(bar.EmployeeIndex, 1);
  EXPECT_TRUE(system->IsHandedOut(bar));
  // 15 ticks, enough for the bar to finish appearing at full alpha and scale 1.
  Run(0.25);
  EXPECT_NEAR(bar.alpha, 1.0f, 1e-5f);
  EXPECT_NEAR(bar.transform().localScale().x, 1.0f, 1e-5f);
  system->UpdateProgress(*employees[1], 0.75f);  // three quarters still to go
  EXPECT_FLOAT_EQ(bar._progressSlider, 0.25f);
}

TEST_F(EmployeesProgressTest, WithEveryBarHandedOutAnotherEmployeeGetsANewBar) {
  // The only bar goes to employee 0, so the second Show has to make another. Its offset must equal
  // the first one's, which came from the props.
  system->Show(*employees[0]);
  system->Show(*employees[1]);
  ASSERT_EQ(system->widgets().size(), 2u);
  EXPECT_EQ(system->widgets()[1]->gameObject().name, "EmployeeProgress_1");
  EXPECT_EQ(system->widgets()[1]->Employee(), employees[1]);
  EXPECT_EQ(system->widgets()[1]->_offfset, system->widgets()[0]->_offfset);
  // Showing an employee again reuses its own bar.
  system->Show(*employees[0]);
  EXPECT_EQ(system->widgets().size(), 2u);
}

// A progress update for an employee with no bar gives it one, which the
// next updates find again instead of taking one bar after another.
TEST_F(EmployeesProgressTest, UpdatesForAnEmployeeWithoutABarKeepToOneBar) {
  for (int frame = 0; frame < 3; ++frame) system->UpdateProgress(*employees[0], 0.5f);
  ASSERT_EQ(system->widgets().size(), 1u);
  const economy::EmployeesProgressWidget& bar = *system->widgets()[0];
  EXPECT_EQ(bar.Employee(), employees[0]);
  EXPECT_TRUE(system->IsHandedOut(bar));
  EXPECT_FLOAT_EQ(bar._progressSlider, 0.5f);
  system->HideEmployeee(*employees[0]);
  EXPECT_FALSE(system->IsHandedOut(bar)) << "freed with its employee";
}

TEST_F(EmployeesProgressTest, HidingFadesOutThenFreesTheBarAndASecondHideIsIgnored) {
  system->Show(*employees[0]);
  Run(0.25);
  economy::EmployeesProgressWidget& bar = *system->widgets()[0];
  system->Hide(*employees[0]);
  EXPECT_TRUE(bar.IsHiding);
  Run(0.1);
  // Comes 0.1 s into the first hide. If the larger value took over, the bar would still be visible
  // after the next 0.15 s.
  system->Hide(bar, 5.0f);  // ignored: the first hide goes on
  Run(0.15);
  EXPECT_FALSE(bar.gameObject().activeSelf());
  EXPECT_FALSE(bar.IsHiding);
  EXPECT_FALSE(system->IsHandedOut(bar));
  EXPECT_EQ(bar.Employee(), nullptr);
  EXPECT_NEAR(bar.alpha, 0.0f, 1e-5f);
}

TEST_F(EmployeesProgressTest, TheBarStandsOverItsEmployeeAndStaysPutWhenTheEmployeeIsGone) {
  system->Show(*employees[0]);
  economy::EmployeesProgressWidget& bar = *system->widgets()[0];
  // Under the camera: the middle of the viewport, so only the offset is left.
  Run(1.0 / 60);
  EXPECT_NEAR(bar.anchoredPosition.x, 0.0f, 1e-3f);
  EXPECT_NEAR(bar.anchoredPosition.y, 40.0f, 1e-3f);
  employees[0]->transform().SetPosition(glm::vec3(2, 0, 0));
  Run(1.0 / 60);
  // A copy, because bar is a reference whose position goes on changing with later ticks.
  const glm::vec2 moved = bar.anchoredPosition;
  // Only the distance is checked, since the sign depends on which way the camera's axes run across
  // the screen.
  EXPECT_GT(std::abs(moved.x - 0.0f), 1.0f);
  engine.scene().Destroy(&employees[0]->gameObject());
  Run(2.0 / 60);
  EXPECT_EQ(bar.Employee(), nullptr);
  EXPECT_EQ(bar.anchoredPosition, moved);
}

TEST_F(EmployeesProgressTest, HidingAnEmployeeAtOnceFreesItsBar) {
  system->Show(*employees[0]);
  // No tick runs after this call, so the bar must be inactive and free without any fade.
  system->HideEmployeee(*employees[0]);
  const economy::EmployeesProgressWidget& bar = *system->widgets()[0];
  EXPECT_FALSE(bar.gameObject().activeSelf());
  EXPECT_FALSE(system->IsHandedOut(bar));
  EXPECT_EQ(system->FindWidget(*employees[0], false), nullptr);
}

}  // namespace
