#pragma once

#include <functional>
#include <glm/glm.hpp>
#include <map>
#include <optional>

#include "engine/Gesture.h"
#include "engine/Signal.h"

namespace engine {

struct GestureSettings {
  // A press that moves less than this and lifts within `tapMaxDuration` is a
  // tap; moving this far starts a swipe.
  float dragThreshold = 10.0f;
  double tapMaxDuration = 0.3;
  // Pinch pixels one wheel step stands for.
  float wheelPixelsPerStep = 40.0f;
};

// Turns platform-neutral pointer events into taps, swipes and pinches.
// One finger (or the left mouse button) that moves is a swipe; one that
// lifts quickly without moving is a simple tap; two fingers are a pinch
// (a second finger ends a running swipe and starts the pinch; the fingers
// left after a pinch do nothing until all have lifted). A wheel step is a
// whole pinch at once. Extra fingers beyond two are tracked but ignored.
//
// Positions are screen pixels with the origin at the bottom left; a window
// whose origin is the top left passes (x, height − y). Times are seconds
// on any clock that does not go back.
class GestureRecognizer {
 public:
  using FingerId = Gesture::FingerId;
  static constexpr FingerId kMouseFinger = -1;

  explicit GestureRecognizer(GestureSettings settings = {}) : _settings(settings) {}

  // Events.
  void FingerDown(FingerId finger, glm::vec2 position, double time);
  void FingerMove(FingerId finger, glm::vec2 position, double time);
  void FingerUp(FingerId finger, glm::vec2 position, double time);
  // The left button drives the mouse finger; other buttons are ignored.
  enum class MouseButton { Left, Middle, Right };
  void MouseDown(MouseButton button, glm::vec2 position, double time);
  void MouseMove(glm::vec2 position, double time);
  void MouseUp(MouseButton button, glm::vec2 position, double time);
  // Steps away from the user zoom in (fingers spreading).
  void MouseWheel(float steps, glm::vec2 position, double time);
  // Ends whatever runs and forgets every finger (focus lost, app paused).
  void CancelAll(double time);

  // Gesture events.
  Signal<const Gesture&> onSimpleTap;
  Signal<const Gesture&> onSwipeStart;
  Signal<const Gesture&> onSwipe;
  Signal<const Gesture&> onSwipeEnd;
  Signal<const Gesture&> onPinchIn;   // fingers closing
  Signal<const Gesture&> onPinchOut;  // fingers spreading
  Signal<const Gesture&> onPinch;     // every step of a pinch, after in or out
  Signal<const Gesture&> onPinchEnd;

  int touchCount() const { return static_cast<int>(_fingers.size()); }
  const GestureSettings& settings() const { return _settings; }
  void SetSettings(const GestureSettings& settings) { _settings = settings; }

  // Whether a pointer (while it is down: whether it went down on the
  // interface, as the press found it; else by its last known position) or a
  // screen point is over the user interface, through the test the UI
  // installs; false without one.
  void SetInterfaceHitTest(std::function<bool(glm::vec2)> hitTest) { _interfaceHitTest = std::move(hitTest); }
  bool IsPointerOverInterface(FingerId finger) const;
  bool IsScreenPointOverInterface(glm::vec2 position) const;

 private:
  enum class Phase { Idle, Pressed, Swiping, Pinching, Finishing };
  struct Finger {
    glm::vec2 start{0.0f};
    glm::vec2 position{0.0f};
    glm::vec2 previous{0.0f};
    double downTime = 0.0;
    // Tested once, at the press: a button that closes its pop-up on the
    // release is gone by the time the tap is recognised.
    bool onInterface = false;
  };

  void BeginPinch(double time);
  void StepPinch(double time);
  void EndPinch(double time);
  void EndSwipe(double time);
  Gesture SingleFingerGesture(FingerId finger, double time) const;
  Gesture PinchGesture(double time) const;
  float PinchDistance() const;
  void SetPhase(Phase phase) { _phase = phase; }

  GestureSettings _settings;
  Phase _phase = Phase::Idle;
  std::map<FingerId, Finger> _fingers;
  std::map<FingerId, glm::vec2> _lastPositions;
  FingerId _primary = 0;
  FingerId _pinchFingers[2] = {0, 0};
  float _pinchDistance = 0.0f;
  glm::vec2 _pinchStart{0.0f};
  glm::vec2 _pinchPrevious{0.0f};
  double _pinchStartTime = 0.0;
  std::function<bool(glm::vec2)> _interfaceHitTest;
};

}  // namespace engine
