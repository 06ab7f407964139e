#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "GameWorld.h"
#include "agents/MarketVisualModel.h"
#include "core/SaveSystem.h"
#include "engine/Camera.h"
#include "engine/Gesture.h"
#include "engine/Settings.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiObject.h"
#include "game/RewardedVideos.h"
#include "input/CameraMovementController.h"
#include "input/SelectSystem.h"
#include "services/AdsControl.h"
#include "ui/CheckoutsMenu.h"
#include "ui/MarketMenu.h"
#include "ui/ParkingMenu.h"
#include "ui/PopUpSystem.h"
#include "ui/SellingPointMenu.h"
#include "ui/TutorialController.h"
#include "ui/UISystem.h"

namespace {

using agents_test::GameWorld;
using ui::TutorialController;

input::CameraMovementController* FindCamera(engine::Engine& engine) {
  for (engine::SceneObject* object : engine.scene().AllObjects()) {
    if (auto* found = object->GetComponent<input::CameraMovementController>()) return found;
  }
  return nullptr;
}

bool WithinPanBounds(const input::CameraMovementController& camera) {
  const glm::vec3 at = camera.currentCameraTransform->position();
  const glm::vec3 low = camera.CameraBound1()->position();
  const glm::vec3 high = camera.CameraBound2()->position();
  constexpr float kSlack = 1e-3f;
  return at.x >= low.x - kSlack && at.x <= high.x + kSlack && at.z >= low.z - kSlack && at.z <= high.z + kSlack;
}

// The first-run hints of a game, with no cars unless a test makes them, so
// that only the schedule and the events a test raises show steps.
class TutorialTest : public ::testing::Test {
 protected:
  void SetUp() override {
    world.Load();
    world.StopCarTimer();
  }

  TutorialController& tutorial() { return *TutorialController::instance; }
  ui::UISystem& uiSystem() { return *ui::UISystem::instance; }
  // The place a step's camera move looks at.
  glm::vec3 AnchorOf(const std::string& zone) {
    agents::MarketAgents& agents = world.market().agents();
    return zone == "PARKING" ? agents.Parking()->transform().position() : agents.ZoneTransform(zone)->position();
  }
  int open() { return tutorial().openStep(); }
  int stored() { return world.engine().settings().GetInt(TutorialController::kSettingsKey); }
  // Runs to `seconds` after the start.
  void RunTo(double seconds) { world.RunSeconds(seconds - world.engine().time()); }
  // The player closes the hint with a tap on it; it goes in the next frame.
  void CloseByTap() {
    tutorial().panel()->Find("Close")->GetComponent<engine::ui::UiButton>()->onClick.Emit();
    world.Frame();
  }
  // A finger taps the world where the pointer points.
  void TapWherePointed() {
    const auto point = tutorial().pointedScreenPoint();
    ASSERT_TRUE(point.has_value()) << "the pointer shows";
    const engine::Camera* camera = engine::Camera::Main(world.engine().scene());
    engine::Gesture tap;
    tap.position = tap.startPosition = {point->x, static_cast<float>(camera->pixelHeight()) - point->y};
    input::SelectSystem::Find(world.engine().scene())->HandleOn_SimpleTap(tap);
    world.Frame();
  }
  void OpenOfficeMenu() {
    uiSystem().ShowOfficeManagerMenu();
    world.RunSeconds(0.5);
  }
  void CloseMenu() {
    // A menu still opening does not close: the back button waits for it.
    ASSERT_TRUE(world.RunUntil([&] { return !uiSystem().IsMenuTransitioning(); }, 1));
    uiSystem().HideCurrentMenu();
    ASSERT_TRUE(world.RunUntil([&] { return !uiSystem().IsMarketCovered(); }, 2));
  }

  GameWorld world{::testing::UnitTest::GetInstance()->current_test_info()->name()};
};

// A returning player: the start-up steps are not scheduled, so a test asks
// for the step it looks at.
class TutorialReturningTest : public TutorialTest {
 protected:
  void SetUp() override {
    world.engine().settings().SetInt(TutorialController::kSettingsKey, 1);
    TutorialTest::SetUp();
    world.RunSeconds(0.5);
  }
};

TEST_F(TutorialTest, StepOneStaysUntilClosedAndStepTwoWaitsForIt) {
  world.Frame();
  EXPECT_EQ(open(), 1);
  EXPECT_EQ(stored(), 1);
  EXPECT_EQ(tutorial().text(), world.engine().localization().GetText("TUTORIAL_1", "TUTORIAL"));
  EXPECT_TRUE(tutorial().panel()->activeInHierarchy());
  RunTo(10);
  EXPECT_EQ(open(), 1) << "step 1 stays until the player closes it";
  EXPECT_EQ(stored(), 1) << "step 2, due at 2 s, waits for it";
  CloseByTap();
  EXPECT_EQ(open(), 0);
  EXPECT_FALSE(tutorial().panel()->activeInHierarchy());
  RunTo(10.9);
  EXPECT_EQ(open(), 0) << "a short rest between two hints";
  RunTo(11.1);
  EXPECT_EQ(open(), 2);
  EXPECT_EQ(stored(), 2);
  RunTo(20);
  EXPECT_EQ(open(), 2) << "it asks for a shop to be tapped: its old 2 s close is gone";
  CloseByTap();
  EXPECT_EQ(open(), 0) << "closed by the player, it goes";
  EXPECT_EQ(stored(), 2);
}

// Each hint that points at a building stays past its old closing time,
// behind another menu too, until the player opens the building's menu
// with a tap where the pointer points.
TEST_F(TutorialReturningTest, AHintThatPointsAtABuildingWaitsUntilItsMenuOpens) {
  struct Case {
    int step;
    const char* key;
    float oldClose;
    const char* zone;
    std::function<ui::MarketMenu*(ui::UISystem&)> menu;
  };
  const Case cases[] = {
      {2, "TUTORIAL_2", 2, "FRUIT", [](ui::UISystem& ui) -> ui::MarketMenu* { return ui.sellingPointMenu(); }},
      {7, "TUTORIAL_9", 5, "CHECKOUT1", [](ui::UISystem& ui) -> ui::MarketMenu* { return ui.checkoutsMenu(); }},
      {8, "TUTORIAL_18", 5, "PARKING", [](ui::UISystem& ui) -> ui::MarketMenu* { return ui.parkingMenu(); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key);
    tutorial().ShowTutorialFunc(0, c.key, c.step, c.oldClose);
    ASSERT_EQ(open(), c.step);
    world.RunSeconds(c.oldClose + 1);
    EXPECT_EQ(open(), c.step);
    EXPECT_TRUE(tutorial().hintShown());
    ASSERT_NE(tutorial().pointedAt(), nullptr);
    EXPECT_EQ(tutorial().pointedName(), c.zone);

    OpenOfficeMenu();
    EXPECT_EQ(open(), c.step) << "another menu does not answer it";
    CloseMenu();
    world.Frame();
    EXPECT_TRUE(tutorial().hintShown());

    TapWherePointed();
    EXPECT_EQ(uiSystem().CurrentMenu(), c.menu(uiSystem())) << "the pointer stands on " << c.zone;
    world.Frame();
    EXPECT_EQ(open(), 0) << "done";
    CloseMenu();
    world.RunSeconds(TutorialController::kRestSeconds);
  }
}

// A step whose time comes while a hint is open waits for it; then the
// lowest step due goes first, and the store keeps the highest step shown.
TEST_F(TutorialTest, StepsDueWaitForTheOpenHintAndTheStoredStepNeverGoesDown) {
  world.Frame();
  CloseByTap();  // step 1
  RunTo(2.05);
  ASSERT_EQ(open(), 2);
  CloseByTap();
  RunTo(38.5);
  tutorial().CustomerJoinsCheckoutQueue();  // step 4 now, 5 due at 40.5 s, 6 at 42.5 s
  ASSERT_EQ(open(), 4);
  RunTo(40.05);
  EXPECT_EQ(open(), 4) << "step 7, due at 40 s, waits for step 4";
  CloseByTap();
  RunTo(41.2);
  EXPECT_EQ(open(), 5) << "the lowest step due first";
  CloseByTap();
  RunTo(42.4);
  EXPECT_EQ(open(), 7) << "6 is not due yet";
  EXPECT_EQ(stored(), 7);
  CloseByTap();
  RunTo(43.6);
  EXPECT_EQ(open(), 6);
  EXPECT_EQ(stored(), 7) << "a lower step shown later does not lower the step stored";
  // Another customer at a checkout while none waits: nothing more.
  tutorial().CustomerJoinsCheckoutQueue();
  CloseByTap();
  RunTo(50);
  EXPECT_EQ(open(), 0);
}

TEST_F(TutorialTest, ALaterStepShownKeepsEarlierOnesFromStarting) {
  world.Frame();
  CloseByTap();
  RunTo(2.05);
  CloseByTap();
  RunTo(40.05);
  EXPECT_EQ(open(), 7);
  EXPECT_EQ(stored(), 7);
  // The first customer reaches a checkout only now: steps 4 to 6 no longer start.
  tutorial().CustomerJoinsCheckoutQueue();
  tutorial().CustomerWalksIntoMarket();
  CloseByTap();
  RunTo(50);
  EXPECT_EQ(open(), 0);
  EXPECT_EQ(stored(), 7);
}

// Asked again while it waits (every customer at a checkout asks), a step
// still shows once.
TEST_F(TutorialTest, AStepAskedForAgainWhileItWaitsShowsOnce) {
  world.Frame();
  tutorial().CustomerJoinsCheckoutQueue();
  world.RunSeconds(1);
  tutorial().CustomerJoinsCheckoutQueue();
  tutorial().CustomerJoinsCheckoutQueue();
  std::vector<int> shown;
  for (int hint = 0; hint < 10; ++hint) {
    RunTo(world.engine().time() + 2);
    if (!open()) continue;
    shown.push_back(open());
    CloseByTap();
  }
  EXPECT_EQ(shown, (std::vector<int>{1, 2, 4, 5, 6}));
}

// Nothing of the tutorial is drawn over a menu, a pop-up or a video; the
// hint comes back after it.
TEST_F(TutorialTest, NoHintShowsOverAMenuAPopUpOrAVideo) {
  std::string error;
  ASSERT_TRUE(game::RewardedVideos::UseScripted(world.engine(), "succeed", error)) << error;
  struct Cover {
    const char* what;
    std::function<void()> open, close;
  };
  const Cover covers[] = {
      {"menu", [&] { uiSystem().ShowOfficeManagerMenu(); }, [&] { uiSystem().HideCurrentMenu(); }},
      {"pop-up", [&] { uiSystem().ShowSaveProblem({.damagedFile = "SaveSave.bytes", .message = "damaged"}); },
       [&] { uiSystem().popups().HidePopup(); }},
      {"video", [&] { services::AdsControl::Instance()->ShowRewardVideo(services::AdsControl::AD_GEMS); }, [] {}},
  };
  world.RunSeconds(1);  // the video loads
  ASSERT_EQ(open(), 1);
  for (const Cover& cover : covers) {
    SCOPED_TRACE(cover.what);
    cover.open();
    world.RunSeconds(0.5);
    ASSERT_TRUE(uiSystem().IsMarketCovered());
    EXPECT_EQ(open(), 1) << "still open";
    EXPECT_FALSE(tutorial().panel()->activeInHierarchy());
    EXPECT_FALSE(tutorial().pointer()->activeInHierarchy());
    cover.close();
    ASSERT_TRUE(world.RunUntil([&] { return !uiSystem().IsMarketCovered(); }, 3));
    world.Frame();
    EXPECT_TRUE(tutorial().panel()->activeInHierarchy()) << "back after it";
    EXPECT_TRUE(tutorial().pointer()->activeInHierarchy());
  }
}

// No step starts under a menu: its camera move waits for the menu to
// close, and ends within the panning bounds.
TEST_F(TutorialReturningTest, ACameraStepWaitsForTheMenuAndEndsWithinThePanBounds) {
  input::CameraMovementController* camera = FindCamera(world.engine());
  ASSERT_NE(camera, nullptr);
  struct Case {
    int step;
    const char* key;
    const char* zone;
  };
  const Case cases[] = {{4, "TUTORIAL_4_PRE_1", "CHECKOUT1"},
                        {6, "TUTORIAL_6", "FRUIT"},
                        {7, "TUTORIAL_9", "CHECKOUT1"},
                        {8, "TUTORIAL_18", "PARKING"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key);
    OpenOfficeMenu();
    const glm::vec3 before = camera->currentCameraTransform->position();
    tutorial().ShowTutorialFunc(0, c.key, c.step, 0);
    world.RunSeconds(2);
    EXPECT_EQ(camera->currentCameraTransform->position(), before) << "the camera stays under the menu";
    EXPECT_EQ(open(), 0) << "and the step waits";
    CloseMenu();
    world.RunSeconds(TutorialController::kRestSeconds + TutorialController::kCameraSeconds + 0.2);
    EXPECT_EQ(open(), c.step);
    EXPECT_TRUE(WithinPanBounds(*camera)) << "at rest within the bounds";
    EXPECT_TRUE(camera->ListeningEvents()) << "panning is given back";
    const glm::vec3 zone = AnchorOf(c.zone);
    const glm::vec3 focused = camera->FocusedPoint();
    const glm::vec3 ideal = camera->WithinBounds(camera->currentCameraTransform->position() + zone - focused);
    EXPECT_LT(glm::distance(ideal, camera->currentCameraTransform->position()), 0.3f)
        << "as near the building as the bounds let it";
    CloseByTap();
    world.RunSeconds(TutorialController::kRestSeconds);
  }
}

// A menu opened while the camera glides stops it where it is.
TEST_F(TutorialReturningTest, AMenuOpenedDuringTheGlideStopsTheCamera) {
  input::CameraMovementController* camera = FindCamera(world.engine());
  ASSERT_NE(camera, nullptr);
  tutorial().ShowTutorialFunc(0, "TUTORIAL_18", 8, 0);
  world.RunSeconds(0.3);
  EXPECT_FALSE(camera->ListeningEvents()) << "panning is held during the glide";
  uiSystem().ShowOfficeManagerMenu();
  world.Frame();
  const glm::vec3 stopped = camera->currentCameraTransform->position();
  world.RunSeconds(1.5);
  EXPECT_EQ(camera->currentCameraTransform->position(), stopped);
  EXPECT_TRUE(camera->ListeningEvents()) << "and given back";
  EXPECT_TRUE(WithinPanBounds(*camera));
}

// The camera glides to the step's place over a second, with panning held
// for that second; a swipe under way does not pull it back afterwards.
TEST_F(TutorialTest, AStepsCameraMoveEndsOnItsPlaceAndGivesPanningBack) {
  input::CameraMovementController* camera = FindCamera(world.engine());
  ASSERT_NE(camera, nullptr);
  world.Frame();
  CloseByTap();
  RunTo(2.05);
  CloseByTap();
  RunTo(39.9);
  camera->status = input::CameraMovementController::SWIPE;
  camera->targetPosition = camera->currentCameraTransform->position() + glm::vec3(8, 0, 0);
  RunTo(40.05);
  ASSERT_EQ(open(), 7);
  EXPECT_FALSE(camera->ListeningEvents()) << "panning is held during the glide";
  RunTo(41.5);
  EXPECT_TRUE(camera->ListeningEvents()) << "and given back after it";
  const glm::vec3 checkout = world.market().agents().ZoneTransform("CHECKOUT1")->position();
  const glm::vec3 focused = camera->FocusedPoint();
  EXPECT_NEAR(focused.x, checkout.x, 0.3f);
  EXPECT_NEAR(focused.z, checkout.z, 0.3f);
}

TEST_F(TutorialTest, TheFirstCustomersRaiseTheirStepsAndTheTutorialEnds) {
  world.market().IsCarSpawnEnabled = true;
  // A player who closes each hint as it comes.
  const auto closingEach = [&](int step) {
    return [&, step] {
      if (stored() >= step) return true;
      if (tutorial().hintShown()) tutorial().CloseTutorialFunc();
      return false;
    };
  };
  ASSERT_TRUE(world.RunUntil(closingEach(3), 30));
  ASSERT_TRUE(world.RunUntil(closingEach(4), 60)) << "a customer reached a checkout queue";
  EXPECT_FALSE(tutorial().IsFinished());
  ASSERT_TRUE(world.RunUntil(closingEach(TutorialController::kLastStep), 70));
  EXPECT_FALSE(tutorial().IsFinished()) << "its last hint is open";
  tutorial().CloseTutorialFunc();
  EXPECT_TRUE(tutorial().IsFinished());
}

// A player who has seen a step gets no start-up steps again; steps raised
// by customers above the stored one still show.
TEST(TutorialReturningPlayerTest, OnlyHigherStepsRaisedByCustomersShow) {
  GameWorld world("TutorialReturning");
  world.engine().settings().SetInt(TutorialController::kSettingsKey, 3);
  world.Load();
  world.StopCarTimer();
  world.RunSeconds(2.5);
  TutorialController& tutorial = *TutorialController::instance;
  EXPECT_EQ(tutorial.openStep(), 0);
  EXPECT_FALSE(tutorial.IsFinished()) << "the customers' steps are still to come";
  tutorial.CustomerWalksIntoMarket();
  EXPECT_EQ(tutorial.openStep(), 0) << "step 3 has been shown";
  tutorial.CustomerJoinsCheckoutQueue();
  EXPECT_EQ(tutorial.openStep(), 4);
  for (int hint = 0; hint < 3; ++hint) {
    tutorial.CloseTutorialFunc();
    world.RunSeconds(5);
  }
  world.RunSeconds(61);
  EXPECT_NE(tutorial.openStep(), 7);
  EXPECT_EQ(world.engine().settings().GetInt(TutorialController::kSettingsKey), 6) << "no start-up step 7";
  EXPECT_TRUE(tutorial.IsFinished());
}

}  // namespace
