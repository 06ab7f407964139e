/*
 * Builds a small scene with one camera, its panning and zoom controllers and two bound markers,
 * and gives the tests fingers and frames to drive it with. Gesture helpers talk to the recognizer
 * at once, while Frames advances the engine, so a test decides what happens between two frames.
 * Position and ground point are computed from the camera at each call, never stored.
 */
#pragma once

#include <gtest/gtest.h>

#include <glm/glm.hpp>

#include "engine/Camera.h"
#include "engine/Engine.h"
#include "engine/ManualClock.h"
#include "input/CameraMovementController.h"
#include "input/CameraZoomController.h"
#include "input/MathUtil.h"

// A camera as the game sets it up: orthographic, tilted 50° down, 40 from
// the ground point it looks at, with panning, zoom and bound markers.
class CameraRigFixture : public ::testing::Test {
 protected:
  static constexpr float kFrame60 = 1.0f / 60.0f;
  static constexpr float kFrame5 = 1.0f / 5.0f;
  static constexpr float kDistance = 40.0f;
  // Where the camera stands relative to the ground point it looks at.
  static glm::vec3 Offset() { return glm::vec3(0.0f, 30.6418f, -25.7115f); }

  CameraRigFixture() {
    auto& object = engine.scene().CreateObject("Main Camera");
    object.tag = engine::Camera::kMainCameraTag;
    // 40 · sin 50° = 30.6418 up and 40 · cos 50° = 25.7115 back, so the line of sight meets the
    // ground at the origin.
    object.transform.SetPosition(Offset());
    object.transform.SetEulerAngles({50, 0, 0});
    camera = &object.AddComponent<engine::Camera>();
    camera->orthographicSize = 12.0f;
    camera->nearClipPlane = 1.0f;
    // The distance to the ground is half the depth between the clip planes: (81 − 1) / 2 = 40.
    camera->farClipPlane = 1.0f + 2.0f * kDistance;
    zoom = &object.AddComponent<input::CameraZoomController>();
    zoom->Camera = camera;
    zoom->_zoom = {7.0f, 20.0f};
    movement = &object.AddComponent<input::CameraMovementController>();
    movement->cameraZoom = zoom;
    // The two controllers know each other: the zoom switches panning off during a pinch, and
    // panning keeps the distance that the zoom gives.
    zoom->cameraMovement = movement;
    bound1 = &engine.scene().CreateObject("cameraBound1");
    // The markers limit the position of the camera, not the ground point, hence the added offset.
    bound1->transform.SetPosition(glm::vec3(-12, 0, -16) + Offset());
    bound2 = &engine.scene().CreateObject("cameraBound2");
    bound2->transform.SetPosition(glm::vec3(12, 0, 50) + Offset());
    movement->_cameraBound1 = &bound1->transform;
    movement->_cameraBound2 = &bound2->transform;
    // No time passes, so nothing moves before the test begins.
    engine.Tick(0.0f);  // starts the components
  }

  glm::vec3 CameraPosition() const { return camera->transform().position(); }
  glm::vec3 Ground(glm::vec2 screen) const {
    return input::MathUtil::GetPointInPlane(*camera, screen, movement->plane);
  }
  // The middle of a screen of 540 by 960 pixels.
  glm::vec3 LookedAt() const { return Ground({270, 480}); }
  void Frames(int count, float deltaTime = kFrame60) {
    for (int i = 0; i < count; ++i) engine.Tick(deltaTime);
  }

  // A finger put down at `from` and moved to each point in turn (no frames between).
  void FingerDownAndMove(glm::vec2 from, std::initializer_list<glm::vec2> path, long long finger = 1) {
    // Down uses the current time and each later event adds 0.01 s, so one finger's events stay in
    // order.
    gestures().FingerDown(finger, from, _time);
    for (glm::vec2 point : path) gestures().FingerMove(finger, point, _time += 0.01);
  }
  void FingerMove(glm::vec2 to, long long finger = 1) { gestures().FingerMove(finger, to, _time += 0.01); }
  void FingerUp(glm::vec2 at, long long finger = 1) { gestures().FingerUp(finger, at, _time += 0.01); }
  engine::GestureRecognizer& gestures() { return engine.gestures(); }

  // Declared before the engine, which keeps its address, so that it outlives it.
  engine::ManualClock clock;
  engine::Engine engine{engine::EngineConfig{.clock = &clock}};
  // The scene owns the objects and components behind these pointers; they are valid as long as the
  // engine lives.
  engine::Camera* camera = nullptr;
  input::CameraZoomController* zoom = nullptr;
  input::CameraMovementController* movement = nullptr;
  engine::SceneObject* bound1 = nullptr;
  engine::SceneObject* bound2 = nullptr;

 private:
  double _time = 1.0;
};

// The tolerance holds for each axis on its own, not for the distance between the points.
inline void ExpectVec3Near(const glm::vec3& actual, const glm::vec3& expected, float tolerance,
                           const std::string& what = "") {
  EXPECT_NEAR(actual.x, expected.x, tolerance) << what;
  EXPECT_NEAR(actual.y, expected.y, tolerance) << what;
  EXPECT_NEAR(actual.z, expected.z, tolerance) << what;
}
