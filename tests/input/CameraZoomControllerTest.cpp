/*
 * Checks how pinches and wheel steps become a zoom factor between 0 (closest) and 1 (widest), and
 * how that factor becomes the camera's orthographic size. A pinch also switches panning off and
 * remembers whether it was on, so that its end can restore just that. The tests therefore watch
 * the factor, the size and the panning controller's listening state together.
 */
#include "input/CameraZoomController.h"

#include "CameraRigFixture.h"

namespace {

class CameraZoomTest : public CameraRigFixture {
 protected:
  // Two fingers 200 apart that then change their distance by `change`.
  void Pinch(float change, bool lift = true) {
    gestures().FingerDown(1, {170, 480}, 0.0);
    gestures().FingerDown(2, {370, 480}, 0.0);
    gestures().FingerMove(2, {370 + change, 480}, 0.1);
    // Without lifting, the pinch stays open, so a test can look at the state in the middle of it.
    if (!lift) return;
    gestures().FingerUp(2, {370 + change, 480}, 0.2);
    gestures().FingerUp(1, {170, 480}, 0.2);
  }
  // The fixture's zoom range is 7 to 20, so factor 0.9 gives 7 + 11.7 = 18.7.
  float SizeOf(float factor) const { return 7.0f + 13.0f * factor; }
};

TEST_F(CameraZoomTest, TheSceneSizeStaysUntilTheFirstPinchStep) {
  EXPECT_TRUE(zoom->initialized);
  EXPECT_TRUE(zoom->ListeningEvents());
  EXPECT_FLOAT_EQ(zoom->CurrentZoomFactor(), 1.0f);
  EXPECT_FLOAT_EQ(camera->orthographicSize, 12.0f);  // not the widest size of factor 1
  EXPECT_FLOAT_EQ(zoom->DistanceToGround(), kDistance);
}

TEST_F(CameraZoomTest, PinchesMoveTheFactorByTheirPixelsWithinTheLimits) {
  struct Case {
    float change;  // > 0: fingers spreading
    float factor;
  } cases[] = {
      {75.0f, 0.9f},   // 750 pixels cross the whole range
      {-75.0f, 1.0f},  // closing widens, stopped at the widest
      {300.0f, 0.6f},
      {900.0f, 0.0f},  // stopped at the closest
  };
  for (const auto& c : cases) {
    // The factor carries over from case to case, so each one starts from the widest again.
    gestures().MouseWheel(-100.0f, {270, 480}, 0.0);  // back to the widest
    ASSERT_FLOAT_EQ(zoom->CurrentZoomFactor(), 1.0f);
    Pinch(c.change);
    EXPECT_NEAR(zoom->CurrentZoomFactor(), c.factor, 1e-5f) << "change " << c.change;
    EXPECT_NEAR(camera->orthographicSize, SizeOf(c.factor), 1e-4f) << "change " << c.change;
  }
}

TEST_F(CameraZoomTest, TheWheelZoomsLikeAPinch) {
  gestures().MouseWheel(1.0f, {270, 480}, 0.0);  // away from the user: closer
  const float step = gestures().settings().wheelPixelsPerStep / zoom->ZOOM_INVERSE_SPEED;
  EXPECT_NEAR(zoom->CurrentZoomFactor(), 1.0f - step, 1e-5f);
  gestures().MouseWheel(-3.0f, {270, 480}, 0.1);
  // Three steps back after one step in would go past 1; the factor stops there.
  EXPECT_NEAR(zoom->CurrentZoomFactor(), 1.0f, 1e-5f);
  EXPECT_TRUE(movement->ListeningEvents());  // each wheel step is a whole pinch
}

TEST_F(CameraZoomTest, APinchSwitchesPanningOffUntilItEnds) {
  Pinch(50.0f, false);
  EXPECT_FALSE(movement->ListeningEvents());
  EXPECT_TRUE(zoom->wasCameraMovementEnabled);
  // Lifting one of the two fingers already ends the pinch.
  gestures().FingerUp(1, {170, 480}, 0.3);
  EXPECT_TRUE(movement->ListeningEvents());
  EXPECT_FALSE(zoom->wasCameraMovementEnabled);
}

TEST_F(CameraZoomTest, APinchOnTheInterfaceNeitherZoomsNorStopsPanning) {
  // Finger 1 lands at x 170, finger 2 at 370: one finger on the interface is enough to refuse the
  // pinch.
  gestures().SetInterfaceHitTest([](glm::vec2 p) { return p.x < 200; });  // under finger 1
  const float size = camera->orthographicSize;
  Pinch(100.0f, false);
  EXPECT_FLOAT_EQ(zoom->CurrentZoomFactor(), 1.0f);
  EXPECT_FLOAT_EQ(camera->orthographicSize, size);
  EXPECT_TRUE(movement->ListeningEvents());
}

TEST_F(CameraZoomTest, DisablingTheZoomMidPinchBringsPanningBackAtOnce) {
  Pinch(50.0f, false);
  ASSERT_FALSE(movement->ListeningEvents());
  zoom->SetEnabled(false);
  EXPECT_TRUE(movement->ListeningEvents());
  EXPECT_FALSE(zoom->ListeningEvents());
  const float factor = zoom->CurrentZoomFactor();
  // Both fingers are still down, so this shows that the disabled zoom no longer hears the pinch it
  // had begun.
  gestures().FingerMove(2, {600, 480}, 0.3);
  EXPECT_FLOAT_EQ(zoom->CurrentZoomFactor(), factor);
  zoom->SetEnabled(true);
  EXPECT_TRUE(zoom->ListeningEvents());
  EXPECT_FLOAT_EQ(zoom->CurrentZoomFactor(), factor);  // only the first enabling resets it
}

TEST_F(CameraZoomTest, PanningSwitchedOffBySomeoneElseStaysOff) {
  // Panning is off before the pinch begins, so the zoom has nothing to remember and its end must
  // not switch it on.
  movement->OnDisableFromTutorial();
  Pinch(50.0f);
  EXPECT_FALSE(movement->ListeningEvents());
  EXPECT_FALSE(zoom->wasCameraMovementEnabled);
}

TEST_F(CameraZoomTest, WithoutAPanningControllerPinchesStillZoom) {
  zoom->cameraMovement = nullptr;
  Pinch(75.0f);
  EXPECT_NEAR(zoom->CurrentZoomFactor(), 0.9f, 1e-5f);
  EXPECT_TRUE(movement->ListeningEvents());
}

TEST_F(CameraZoomTest, AnimatedZoomClampsAndReportsTheFactorWhenDone) {
  Pinch(750.0f);  // factor 0, the closest size
  ASSERT_FLOAT_EQ(camera->orthographicSize, SizeOf(0.0f));
  int calls = 0;
  zoom->SetZoomAnimated(2.0f, 0.2f, [&] { ++calls; });
  // 6 frames are 0.1 s, half the animation; the 12 after them take it past its 0.2 s.
  Frames(6);
  EXPECT_GT(camera->orthographicSize, SizeOf(0.0f));
  EXPECT_LT(camera->orthographicSize, SizeOf(1.0f));
  EXPECT_FLOAT_EQ(zoom->CurrentZoomFactor(), 0.0f);  // unchanged while it runs
  EXPECT_EQ(calls, 0);
  Frames(12);
  // The requested factor of 2 is cut to 1, so the size ends at 20.
  EXPECT_FLOAT_EQ(camera->orthographicSize, SizeOf(1.0f));
  EXPECT_FLOAT_EQ(zoom->CurrentZoomFactor(), 1.0f);
  EXPECT_EQ(calls, 1);
}

TEST_F(CameraZoomTest, PanningKeepsTheCameraAtTheZoomsDistanceFromTheGround) {
  // (61 − 1) / 2 = 30.
  camera->farClipPlane = 61.0f;  // distance 30
  // The requested place is 5 units higher than before, and still the camera must end up 30 from
  // the ground along its view.
  movement->SetCameraPosition(CameraPosition() + glm::vec3(2, 5, 1));
  EXPECT_NEAR(glm::distance(CameraPosition(), LookedAt()), 30.0f, 1e-3f);
}

}  // namespace
