/*
 * Turns finger and mouse events into gesture signals through a single phase. A finger event
 * updates the finger map, then the phase decides what is emitted, and the gestures are built from
 * that map, so a finger has to stay in it until its last event is out. The left button takes the
 * same path under kMouseFinger, while a wheel step emits a whole pinch without changing the phase.
 */
#include "engine/GestureRecognizer.h"

#include <cmath>

namespace engine {

void GestureRecognizer::FingerDown(FingerId finger, glm::vec2 position, double time) {
  _lastPositions[finger] = position;
  // A repeated down of a finger already down (a lost up) changes nothing.
  if (!_fingers.emplace(finger, Finger{position, position, position, time, IsScreenPointOverInterface(position)})
           .second)
    return;
  switch (_phase) {
    case Phase::Idle:
      _primary = finger;
      SetPhase(Phase::Pressed);
      break;
    // The new finger is already in the map, so this onSwipeEnd reports a touchCount of 2.
    case Phase::Swiping: EndSwipe(time); [[fallthrough]];
    case Phase::Pressed:
      _pinchFingers[0] = _primary;
      _pinchFingers[1] = finger;
      BeginPinch(time);
      SetPhase(Phase::Pinching);
      break;
    case Phase::Pinching:
    case Phase::Finishing: break;
  }
}

void GestureRecognizer::FingerMove(FingerId finger, glm::vec2 position, double time) {
  // Kept even when the finger is not down, so a hovering mouse can be tested against the
  // interface.
  _lastPositions[finger] = position;
  auto it = _fingers.find(finger);
  if (it == _fingers.end()) return;
  it->second.previous = it->second.position;
  it->second.position = position;
  const bool isPinchFinger = finger == _pinchFingers[0] || finger == _pinchFingers[1];
  switch (_phase) {
    case Phase::Pressed:
      // Measured from the press, not from the last move, so small moves add up: at a threshold of
      // 10, moves of 4 pixels in one direction start the swipe on the third, at 12.
      if (finger != _primary || glm::distance(position, it->second.start) < _settings.dragThreshold) break;
      SetPhase(Phase::Swiping);
      {
        Gesture gesture = SingleFingerGesture(finger, time);
        // Carries the whole way since the press (12 there, not 4), so a listener that adds up
        // deltas does not lose the movement held back below the threshold.
        gesture.deltaPosition = position - it->second.start;
        onSwipeStart.Emit(gesture);
      }
      break;
    case Phase::Swiping:
      if (finger == _primary) onSwipe.Emit(SingleFingerGesture(finger, time));
      break;
    case Phase::Pinching:
      if (isPinchFinger) StepPinch(time);
      break;
    case Phase::Idle:
    case Phase::Finishing: break;
  }
}

void GestureRecognizer::FingerUp(FingerId finger, glm::vec2 position, double time) {
  _lastPositions[finger] = position;
  auto it = _fingers.find(finger);
  if (it == _fingers.end()) return;
  it->second.previous = it->second.position;
  it->second.position = position;
  const Finger lifted = it->second;
  const bool isPinchFinger = finger == _pinchFingers[0] || finger == _pinchFingers[1];
  switch (_phase) {
    case Phase::Pressed: {
      // With the default settings a lift 6 pixels away after 0.2 s is a tap; after 0.4 s it emits
      // nothing.
      const bool still = glm::distance(position, lifted.start) < _settings.dragThreshold;
      const bool quick = time - lifted.downTime <= _settings.tapMaxDuration;
      if (still && quick) onSimpleTap.Emit(SingleFingerGesture(finger, time));
      break;
    }
    case Phase::Swiping:
      if (finger != _primary) break;
      // Movement that arrives only with the lift still goes out as a swipe step before the end.
      if (lifted.position != lifted.previous) onSwipe.Emit(SingleFingerGesture(finger, time));
      EndSwipe(time);
      break;
    case Phase::Pinching:
      if (!isPinchFinger) break;
      StepPinch(time);
      EndPinch(time);
      // The other pinch finger is still down and must not start a swipe.
      SetPhase(Phase::Finishing);
      break;
    case Phase::Idle:
    case Phase::Finishing: break;
  }
  // Comes after the events so that touchCount still counts the lifting finger. Erasing by key also
  // works when a listener has called CancelAll and emptied the map, where the iterator would
  // dangle.
  _fingers.erase(finger);
  if (finger != kMouseFinger) _lastPositions.erase(finger);
  if (_fingers.empty()) SetPhase(Phase::Idle);
}

void GestureRecognizer::MouseDown(MouseButton button, glm::vec2 position, double time) {
  if (button == MouseButton::Left) FingerDown(kMouseFinger, position, time);
}

void GestureRecognizer::MouseMove(glm::vec2 position, double time) { FingerMove(kMouseFinger, position, time); }

void GestureRecognizer::MouseUp(MouseButton button, glm::vec2 position, double time) {
  if (button == MouseButton::Left) FingerUp(kMouseFinger, position, time);
}

void GestureRecognizer::MouseWheel(float steps, glm::vec2 position, double time) {
  _lastPositions[kMouseFinger] = position;
  // Fingers pinching own the zoom; a wheel step would end their pinch early.
  if (steps == 0.0f || _phase == Phase::Pinching || _phase == Phase::Finishing) return;
  // At 40 pixels a step, 2 steps give onPinchOut with deltaPinch 80 and -1 step gives onPinchIn
  // with 40; the sign shows only in the choice of signal.
  Gesture gesture;
  gesture.fingerIndex = kMouseFinger;
  gesture.startPosition = gesture.position = position;
  gesture.deltaPinch = std::abs(steps) * _settings.wheelPixelsPerStep;
  gesture.touchCount = touchCount();
  gesture.startTime = gesture.time = time;
  (steps > 0.0f ? onPinchOut : onPinchIn).Emit(gesture);
  onPinch.Emit(gesture);
  gesture.deltaPinch = 0.0f;
  onPinchEnd.Emit(gesture);
}

void GestureRecognizer::CancelAll(double time) {
  switch (_phase) {
    case Phase::Swiping: EndSwipe(time); break;
    case Phase::Pinching: EndPinch(time); break;
    case Phase::Idle:
    case Phase::Pressed:
    case Phase::Finishing: break;
  }
  // Cleared only after the end events, which read the map. Later moves and lifts of these fingers
  // find no entry and emit nothing until a new press.
  _fingers.clear();
  SetPhase(Phase::Idle);
}

bool GestureRecognizer::IsPointerOverInterface(FingerId finger) const {
  // A finger that went down on the interface belongs to it until it lifts,
  // however far it has moved since: a drag from a panel never pans.
  if (auto down = _fingers.find(finger); down != _fingers.end()) return down->second.onInterface;
  auto it = _lastPositions.find(finger);
  return it != _lastPositions.end() && IsScreenPointOverInterface(it->second);
}

bool GestureRecognizer::IsScreenPointOverInterface(glm::vec2 position) const {
  return _interfaceHitTest && _interfaceHitTest(position);
}

void GestureRecognizer::EndSwipe(double time) { onSwipeEnd.Emit(SingleFingerGesture(_primary, time)); }

void GestureRecognizer::BeginPinch(double time) {
  _pinchDistance = PinchDistance();
  // Only the midpoint of this gesture is used; its start and delta still come from the values of
  // the pinch before.
  const Gesture gesture = PinchGesture(time);
  _pinchStart = _pinchPrevious = gesture.position;
  _pinchStartTime = time;
}

void GestureRecognizer::StepPinch(double time) {
  const float distance = PinchDistance();
  const float change = distance - _pinchDistance;
  // Two fingers moving in parallel emit nothing, and _pinchPrevious stays put, so their shift
  // becomes part of the next step's deltaPosition.
  if (change == 0.0f) return;
  // With fingers at x 0 and 100, the second moving to 130 gives a deltaPinch of 30 through
  // onPinchOut, and the midpoint goes from 50 to 65, a deltaPosition of 15.
  Gesture gesture = PinchGesture(time);
  gesture.deltaPinch = std::abs(change);
  (change < 0.0f ? onPinchIn : onPinchOut).Emit(gesture);
  onPinch.Emit(gesture);
  _pinchDistance = distance;
  _pinchPrevious = gesture.position;
}

void GestureRecognizer::EndPinch(double time) { onPinchEnd.Emit(PinchGesture(time)); }

Gesture GestureRecognizer::SingleFingerGesture(FingerId finger, double time) const {
  auto it = _fingers.find(finger);
  if (it == _fingers.end()) return Gesture{};
  const Finger& data = it->second;
  Gesture gesture;
  gesture.fingerIndex = finger;
  gesture.startPosition = data.start;
  gesture.position = data.position;
  gesture.deltaPosition = data.position - data.previous;
  gesture.touchCount = touchCount();
  gesture.startTime = data.downTime;
  gesture.time = time;
  gesture.isOverInterface = data.onInterface;
  return gesture;
}

Gesture GestureRecognizer::PinchGesture(double time) const {
  Gesture gesture;
  gesture.fingerIndex = _pinchFingers[0];
  auto first = _fingers.find(_pinchFingers[0]);
  auto second = _fingers.find(_pinchFingers[1]);
  if (first != _fingers.end() && second != _fingers.end()) {
    gesture.position = (first->second.position + second->second.position) * 0.5f;
    // The first finger alone decides whether the pinch belongs to the interface.
    gesture.isOverInterface = first->second.onInterface;
  }
  gesture.startPosition = _pinchStart;
  gesture.deltaPosition = gesture.position - _pinchPrevious;
  gesture.twoFingerDistance = PinchDistance();
  gesture.touchCount = touchCount();
  gesture.startTime = _pinchStartTime;
  gesture.time = time;
  return gesture;
}

float GestureRecognizer::PinchDistance() const {
  auto first = _fingers.find(_pinchFingers[0]);
  auto second = _fingers.find(_pinchFingers[1]);
  if (first == _fingers.end() || second == _fingers.end()) return 0.0f;
  return glm::distance(first->second.position, second->second.position);
}

}  // namespace engine
