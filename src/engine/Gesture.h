#pragma once

#include <glm/glm.hpp>

namespace engine {

// One gesture event as listeners see it. Positions are screen pixels with
// the origin at the bottom left (the camera's screen points).
struct Gesture {
  using FingerId = long long;

  // The finger that made it (the first of a pinch's two); the mouse is
  // GestureRecognizer::kMouseFinger.
  FingerId fingerIndex = 0;
  glm::vec2 startPosition{0.0f};
  // Current position; a pinch's is the midpoint of its two fingers.
  glm::vec2 position{0.0f};
  // Movement since the previous event of the same gesture.
  glm::vec2 deltaPosition{0.0f};
  // Pinches: how much the distance between the fingers changed since the
  // previous pinch event, in pixels, always ≥ 0 (the event says which way).
  float deltaPinch = 0.0f;
  float twoFingerDistance = 0.0f;
  // Fingers (or the pressed mouse button) on the screen; a finger that is
  // lifting still counts in the events of its lifting.
  int touchCount = 0;
  double startTime = 0.0;
  double time = 0.0;
  // The finger went down on the user interface (through the hit test the
  // interface installs, at the moment of the press): it belongs to the
  // interface, even when what it pressed has gone by the time it lifts.
  bool isOverInterface = false;

  double actionTime() const { return time - startTime; }
};

}  // namespace engine
