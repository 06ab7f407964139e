/*
 * Drives the panning controller through the gesture recognizer and through its scripted moves,
 * then checks the camera after a chosen number of frames. A drag changes only the target position
 * and the state; the camera follows when frames run, so many tests look at the target before the
 * first frame and at the camera after it. Lifting the finger hands over to a glide that repeats
 * the last move until it has died out. Bounds, locks and the axis setting restrict this path, and
 * the tests cover each of them.
 */
#include "input/CameraMovementController.h"

#include <string>
#include <vector>

#include "CameraRigFixture.h"
#include "engine/Log.h"
#include "engine/ui/UiCanvas.h"
#include "engine/ui/UiPanel.h"
#include "input/FilteredInputModule.h"

namespace {

using Movement = input::CameraMovementController;

class CameraMovementTest : public CameraRigFixture {};

TEST_F(CameraMovementTest, StartsLookingAtTheGroundFromItsDistance) {
  EXPECT_TRUE(movement->IsInitialized());
  EXPECT_TRUE(movement->ListeningEvents());
  EXPECT_EQ(movement->CurrentCamera(), camera);
  EXPECT_EQ(movement->status, Movement::NONE);
  EXPECT_NEAR(glm::distance(CameraPosition(), LookedAt()), kDistance, 1e-3f);
  // The target starts on the camera, so the first frames have no way to make up.
  ExpectVec3Near(movement->targetPosition, CameraPosition(), 1e-4f);
}

TEST_F(CameraMovementTest, StatesFollowSwipesScriptedMovesAndTheGlide) {
  FingerDownAndMove({270, 480}, {{300, 480}});
  EXPECT_EQ(movement->status, Movement::SWIPE);
  FingerUp({300, 480});
  // The states change inside the gesture calls; no frame has run yet.
  EXPECT_EQ(movement->status, Movement::INTERTIA);
  Frames(200);
  EXPECT_EQ(movement->status, Movement::NONE);

  movement->ApplyMovement({1.0f, 0.0f, 0.0f});
  EXPECT_EQ(movement->status, Movement::AUTOMOVE);
  Frames(1);
  EXPECT_EQ(movement->status, Movement::AUTOMOVE);
  int frames = 1;
  // The limit of 100 frames turns a move that never arrives into a failed check instead of an
  // endless loop.
  while (movement->status == Movement::AUTOMOVE && frames < 100) {
    Frames(1);
    ++frames;
  }
  EXPECT_EQ(movement->status, Movement::INTERTIA);  // arrived within 0.1: the glide takes over
  EXPECT_LT(glm::distance(CameraPosition(), movement->targetPosition), Movement::kArrivedDistance);
  Frames(200);
  EXPECT_EQ(movement->status, Movement::NONE);
}

TEST_F(CameraMovementTest, DraggingFromAToBMovesTheTargetByTheirGroundDifference) {
  const glm::vec2 a(200, 300), b(350, 700);
  // The ground point under the finger at a must end up under it at b. Ground depends on where the
  // camera stands, so the expected value is taken before the drag, and no frame runs during it.
  const glm::vec3 expected = movement->targetPosition + Ground(a) - Ground(b);
  // The points between a and b must cancel out; only the two ends appear in the expected target.
  FingerDownAndMove(a, {{210, 320}, {300, 500}, b});
  ExpectVec3Near(movement->targetPosition, expected, 1e-3f);
}

// Smoothing moves min(15 dt, 1) of the way each frame; the glide then adds
// the whole last move each frame and shrinks it by min(5 dt, 1).
TEST_F(CameraMovementTest, SmoothingAndGlideAtSixtyAndFiveFramesPerSecond) {
  // At 60 frames a second the smoothing is 15/60 = 0.25, and the glide keeps 1 − 5/60 = 11/12. At
  // five frames 15/5 = 3 is capped at 1 and 5/5 = 1 leaves nothing. The half second frame goes
  // past both caps.
  struct Case {
    float deltaTime;
    float smoothing;
    float decay;
  } cases[] = {{kFrame60, 0.25f, 11.0f / 12.0f}, {kFrame5, 1.0f, 0.0f}, {0.5f, 1.0f, 0.0f}};
  for (const auto& c : cases) {
    SCOPED_TRACE("deltaTime " + std::to_string(c.deltaTime));
    // Back to the fixture's place, as the case before has moved the camera.
    movement->SetCameraPosition(Offset());
    FingerDownAndMove({270, 480}, {{300, 480}, {370, 480}});
    const glm::vec3 start = CameraPosition();
    const glm::vec3 way = movement->targetPosition - start;
    // With hardly any way to go, the comparisons below would pass within their tolerance whatever
    // the smoothing did.
    ASSERT_GT(std::abs(way.x), 1.0f);

    Frames(1, c.deltaTime);
    ExpectVec3Near(CameraPosition(), start + way * c.smoothing, 1e-3f, "first smoothed frame");
    ExpectVec3Near(movement->lastMove, way * c.smoothing, 1e-3f, "last move");

    FingerUp({370, 480});
    // Copied now, because the next frame shrinks lastMove after using it.
    const glm::vec3 glide = movement->lastMove;
    const glm::vec3 beforeGlide = CameraPosition();
    Frames(1, c.deltaTime);
    ExpectVec3Near(CameraPosition(), beforeGlide + glide, 1e-3f, "the glide adds the whole last move");
    ExpectVec3Near(movement->lastMove, glide * c.decay, 1e-4f, "and shrinks it");
    if (c.decay == 0.0f) {
      EXPECT_EQ(movement->status, Movement::NONE);  // stopped after one step
    }
    Frames(300, c.deltaTime);
    EXPECT_EQ(movement->status, Movement::NONE);
  }
}

TEST_F(CameraMovementTest, TheCameraStopsAtABoundAndTakesBackTheOvershootFirst) {
  camera->orthographicSize = 20.0f;
  // The orthographic size is half the height of the view, so 40 units spread over 960 pixels:
  // about 0.0417 units a pixel.
  const float worldPerPixel = 2.0f * camera->orthographicSize / camera->pixelHeight();
  // Finger to the left: the camera goes right, past bound 2 (x 12) by 16.67 − 12.
  FingerDownAndMove({500, 480}, {{450, 480}, {100, 480}});
  // The target is not clamped, only the camera is. It keeps the full 400 pixels, 16.67 units, and
  // that is why the overshoot has to be dragged back first.
  EXPECT_NEAR(movement->targetPosition.x, 400 * worldPerPixel, 1e-3f);
  Frames(120);
  EXPECT_FLOAT_EQ(CameraPosition().x, bound2->transform.position().x);

  FingerMove({200, 480});  // back 4.17 of the 4.67 overshoot: the camera stays
  Frames(60);
  EXPECT_FLOAT_EQ(CameraPosition().x, bound2->transform.position().x);
  FingerMove({230, 480});  // another 1.25: now it moves
  Frames(120);
  // From 500 to 230 the finger has gone 270 pixels to the left in all: 11.25 units, which is
  // inside the bound of 12.
  EXPECT_NEAR(CameraPosition().x, 270 * worldPerPixel, 1e-2f);
  FingerUp({230, 480});
  Frames(300);

  // A new drag starts from the camera, not from the old target.
  const glm::vec3 camera = CameraPosition();
  FingerDownAndMove({270, 480}, {{300, 480}});
  // 30 pixels to the right take the target 1.25 units to the left of the camera.
  EXPECT_NEAR(movement->targetPosition.x, camera.x - 30 * worldPerPixel, 1e-3f);
  EXPECT_LE(CameraPosition().x, bound2->transform.position().x);
}

TEST_F(CameraMovementTest, ADragStartedOnTheInterfaceDoesNotMoveTheCamera) {
  gestures().SetInterfaceHitTest([](glm::vec2 p) { return p.y < 100; });
  const glm::vec3 before = CameraPosition();
  FingerDownAndMove({270, 50}, {{270, 80}, {270, 400}, {100, 700}});  // leaves the panel on the way
  // The point where the finger went down decides, although most of the drag lies outside the
  // panel.
  EXPECT_FALSE(movement->lastSwipeStartOk);
  Frames(30);
  ExpectVec3Near(CameraPosition(), before, 1e-5f);
  FingerUp({100, 700});
  // Lifting the finger enters the glide even when the drag was refused, so the state alone doesn't
  // tell whether the camera was panned.
  EXPECT_EQ(movement->status, Movement::INTERTIA);
  Frames(1);
  EXPECT_EQ(movement->status, Movement::NONE);  // the old glide had already died out
  ExpectVec3Near(CameraPosition(), before, 1e-5f);
}

// The bottom bar of the interface, 100 px high: a drag that leaves it before
// it is far enough to count as a swipe still belongs to the bar.
TEST_F(CameraMovementTest, ADragThatLeavesAPanelAtOnceStillDoesNotPan) {
  engine::ui::UiCanvas canvas;
  canvas.SetScreen({540, 960});
  engine::ui::UiObject& bar = canvas.root().CreateChild("BottomBar");
  bar.rect.anchorMin = {0, 1};
  bar.rect.anchorMax = {1, 1};
  bar.rect.pivot = {0.5f, 1};
  bar.rect.sizeDelta = {0, 200};  // reference pixels: 100 on this screen
  bar.AddComponent<engine::ui::UiPanel>();
  // Turns anchors and sizes into screen rectangles, so it has to come before the hit test is used.
  canvas.Layout();
  gestures().SetInterfaceHitTest(input::FilteredInputModule::InterfaceHitTest(canvas));
  const glm::vec3 before = CameraPosition();
  // The very first move already ends at height 400, far above the bar. Only a test of the touch
  // point itself can still find the bar.
  FingerDownAndMove({270, 50}, {{270, 400}, {100, 700}});
  EXPECT_FALSE(movement->lastSwipeStartOk);
  Frames(30);
  ExpectVec3Near(CameraPosition(), before, 1e-5f);
  FingerUp({100, 700});
  // The canvas is local to this test and dies before the fixture's engine, so the hit test built
  // on it is taken out first.
  gestures().SetInterfaceHitTest({});
}

TEST_F(CameraMovementTest, AVerticalAxisKeepsDiagonalDragsToDepth) {
  movement->Axis = Movement::VERTICAL;
  const glm::vec3 before = CameraPosition();
  FingerDownAndMove({200, 300}, {{220, 320}, {300, 420}});
  Frames(120);
  FingerUp({300, 420});
  Frames(120);
  // The drag also went 100 pixels to the right, and none of it may reach x.
  EXPECT_FLOAT_EQ(CameraPosition().x, before.x);
  EXPECT_LT(CameraPosition().z, before.z - 1.0f);  // the finger went up the screen: the camera back
}

TEST_F(CameraMovementTest, MoveTweenJumpsOrEasesOutAndClampsAtEveryStep) {
  movement->MoveTween({5, 0, 10}, 0.0f);
  ExpectVec3Near(LookedAt(), {5, 0, 10}, 1e-3f, "jumps at once");
  movement->MoveTween({40, 0, 10}, 0.0f);
  EXPECT_FLOAT_EQ(CameraPosition().x, bound2->transform.position().x);

  // Back to the origin, so that the tween below starts at zero and its progress is a plain
  // fraction of its end point.
  movement->MoveTween({0, 0, 0}, 0.0f);
  movement->MoveTween({8, 0, 20}, 1.0f);
  Frames(30);
  // At half time 1 − (1 − 0.5)² = 0.75, which puts the view at (6, 0, 15).
  ExpectVec3Near(LookedAt(), glm::vec3(8, 0, 20) * 0.75f, 1e-2f, "out-quad: three quarters at half time");
  // 70 frames in all, past the 60 that the tween of one second takes.
  Frames(40);
  ExpectVec3Near(LookedAt(), {8, 0, 20}, 1e-3f);

  movement->MoveTween({-40, 0, 0}, 0.5f);
  for (int i = 0; i < 40; ++i) {
    Frames(1);
    // Checked in every frame: clamping only at the end would let the camera leave the bounds on
    // the way.
    ASSERT_GE(CameraPosition().x, bound1->transform.position().x) << "frame " << i;
  }
  EXPECT_FLOAT_EQ(CameraPosition().x, bound1->transform.position().x);
  EXPECT_EQ(movement->status, Movement::NONE);  // scripted moves leave the state alone
}

TEST_F(CameraMovementTest, MoveTweenOnAVerticalAxisOnlyChangesDepth) {
  movement->Axis = Movement::VERTICAL;
  const float x = CameraPosition().x;
  movement->MoveTween({6, 0, 12}, 0.0f);
  EXPECT_NEAR(CameraPosition().x, x, 1e-3f);
  EXPECT_NEAR(LookedAt().z, 12.0f, 1e-2f);
}

TEST_F(CameraMovementTest, FocusLeavesTheBoundsUntilTheNextClampingFrame) {
  // Focusing itself does not clamp: x 30 lies well past bound 2 at 12.
  movement->FocusOnWorldPoint({30, 0, 0});
  ExpectVec3Near(LookedAt(), {30, 0, 0}, 1e-3f);
  Frames(1);  // at rest: nothing clamps
  EXPECT_GT(CameraPosition().x, bound2->transform.position().x);
  // An empty gesture is enough to enter the glide, whose frame clamps the camera again.
  movement->HandleOn_SwipeEnd(engine::Gesture{});  // gliding
  Frames(1);
  EXPECT_FLOAT_EQ(CameraPosition().x, bound2->transform.position().x);

  bool finished = false;
  movement->FocusOnWorldPointAnimated({-3, 0, 4}, 0.5f, [&] { finished = true; });
  // 20 frames are a third of a second, short of the half second asked for; 40 frames are past it.
  Frames(20);
  EXPECT_FALSE(finished);
  Frames(20);
  EXPECT_TRUE(finished);
  ExpectVec3Near(LookedAt(), {-3, 0, 4}, 1e-3f);
}

TEST_F(CameraMovementTest, LocksHoldTheCameraButNotTheDrag) {
  movement->Lock();
  const glm::vec3 before = CameraPosition();
  FingerDownAndMove({270, 480}, {{300, 480}, {400, 480}});
  // The lock stops only the camera. State and target still follow the finger, so the camera
  // catches up with the target once it is unlocked.
  EXPECT_EQ(movement->status, Movement::SWIPE);
  Frames(30);
  ExpectVec3Near(CameraPosition(), before, 1e-5f);
  movement->Unlock();
  Frames(60);
  ExpectVec3Near(CameraPosition(), movement->targetPosition, 1e-3f);

  auto& element = engine.scene().CreateObject("car");
  element.transform.SetPosition({3, 0, 5});
  movement->LockOnElement(&element);
  EXPECT_TRUE(movement->IsLocked());
  Frames(1);
  ExpectVec3Near(LookedAt(), {3, 0, 5}, 1e-3f);
  // A followed element is reached in a single frame, without the smoothing of a drag.
  element.transform.SetPosition({-2, 0, 9});
  Frames(1);
  ExpectVec3Near(LookedAt(), {-2, 0, 9}, 1e-3f);
  engine.scene().Destroy(&element);
  Frames(1);
  EXPECT_FALSE(movement->IsLockedOnElement());  // gone: still locked, nothing followed
  EXPECT_TRUE(movement->IsLocked());
}

TEST_F(CameraMovementTest, BoundsRefreshInEitherOrder) {
  glm::vec3 low, high;
  // Now marker 1 is the high corner and marker 2 the low one; RefreshBounds must still hand them
  // out sorted.
  std::swap(movement->_cameraBound1, movement->_cameraBound2);
  movement->RefreshBounds(low, high);
  ExpectVec3Near(low, glm::vec3(-12, 0, -16) + Offset(), 1e-4f);
  ExpectVec3Near(high, glm::vec3(12, 0, 50) + Offset(), 1e-4f);

  // With crossed markers each test reads the unclamped x: marker 2 (now x −12)
  // wins unless the camera is below it.
  const struct { float x, clamped; } crossed[] = {{0.0f, -12.0f}, {20.0f, -12.0f}, {-20.0f, 12.0f}};
  // x 0 is below marker 1 at 12 and above marker 2 at −12, so both tests apply and the later one
  // leaves −12. x 20 meets only the second test, x −20 only the first, which puts it at 12.
  for (const auto& c : crossed) {
    camera->transform().SetPosition({c.x, Offset().y, Offset().z});
    movement->RepositionCamera();
    EXPECT_FLOAT_EQ(CameraPosition().x, c.clamped) << "from x " << c.x;
  }

  auto& priority = engine.scene().CreateObject("priority");
  // While it is set, the priority marker takes the place of the ordinary one; null gives the place
  // back.
  movement->priorityBound1 = &priority.transform;
  EXPECT_EQ(movement->CameraBound1(), &priority.transform);
  movement->priorityBound1 = nullptr;
  // One missing marker is enough to make both corners zero, although the other is still there.
  movement->_cameraBound1 = nullptr;
  movement->RefreshBounds(low, high);
  ExpectVec3Near(low, glm::vec3(0.0f), 0.0f);
  ExpectVec3Near(high, glm::vec3(0.0f), 0.0f);
  const glm::vec3 before = CameraPosition();
  movement->FocusOnWorldPoint({100, 0, 100});
  movement->RepositionCamera();  // a marker missing: no clamping
  EXPECT_GT(CameraPosition().x, before.x + 50.0f);
}

TEST_F(CameraMovementTest, SecondFingerEndsTheDragAndIsIgnoredByIt) {
  FingerDownAndMove({270, 480}, {{300, 480}});
  const glm::vec3 target = movement->targetPosition;
  gestures().FingerDown(2, {100, 100}, 5.0);
  // Finger 1 is still down: the second touch alone ends the swipe, and later moves of finger 1
  // leave the target where it was.
  EXPECT_EQ(movement->status, Movement::INTERTIA);
  FingerMove({400, 480});
  ExpectVec3Near(movement->targetPosition, target, 1e-5f);
}

TEST_F(CameraMovementTest, DisablingStopsListeningAndUpdating) {
  movement->SetEnabled(false);
  EXPECT_FALSE(movement->ListeningEvents());
  const glm::vec3 before = CameraPosition();
  FingerDownAndMove({270, 480}, {{300, 480}, {400, 480}});
  Frames(30);
  ExpectVec3Near(CameraPosition(), before, 1e-5f);
  movement->SetEnabled(true);
  EXPECT_TRUE(movement->ListeningEvents());
}

// The using declaration makes IteratePosition public, so that a test can call it directly.
class ExposedMovement : public Movement {
 public:
  using Movement::IteratePosition;
};

TEST_F(CameraMovementTest, IteratePositionFindsTheEdgeOrGivesUp) {
  // The probe works on the same camera, so the fixture's own controller is switched off to keep it
  // from interfering.
  movement->SetEnabled(false);
  auto& probe = camera->gameObject().AddComponent<ExposedMovement>();
  probe.cameraZoom = zoom;
  probe._cameraBound1 = movement->_cameraBound1;
  probe._cameraBound2 = movement->_cameraBound2;
  // Called by hand, as no frame runs in this test to start the new component.
  probe.Initialize();

  // From outside the bounds towards the inside: lands just inside bound 1's x.
  const glm::vec3 outside = glm::vec3(-20, 0, 0) + Offset();
  probe.IteratePosition(outside, {1, 0, 0}, true, false);
  // Strictly inside and within a thousandth of the edge: the search has to close in on the bound,
  // not stop at the first valid point.
  EXPECT_GT(CameraPosition().x, -12.0f);
  EXPECT_NEAR(CameraPosition().x, -12.0f, 1e-3f);

  std::vector<std::string> lines;
  // Each line is copied into a string, because a string_view needn't outlive the call. The sink
  // refers to a local vector, so the previous one is put back before the test ends.
  auto previous = engine::Log::SetSink([&](engine::Log::Level, std::string_view line) { lines.emplace_back(line); });
  const glm::vec3 before = CameraPosition();
  probe.IteratePosition(outside, {-1, 0, 0}, true, false);  // away from the bounds
  engine::Log::SetSink(previous);
  // A failed search leaves the camera where it stood and logs exactly one line.
  ExpectVec3Near(CameraPosition(), before, 1e-5f);
  EXPECT_EQ(lines, std::vector<std::string>{"IteratePosition(): Valid position not found!"});
}

}  // namespace
