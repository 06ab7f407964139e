/*
 * Turns pinch signals into the orthographic size of Camera by way of a zoom factor kept between 0
 * and 1. Awake fetches the gesture recognizer, and no subscription can be made before that.
 * Pinch-in and pinch-out events shift the factor by a scaled delta and SetZoom writes the size,
 * while the plain pinch event suspends one-finger panning and the end event gives it back.
 * _listeningEvents keeps the four subscriptions from being made twice, and
 * wasCameraMovementEnabled remembers whether panning has to be restored.
 */
#include "input/CameraZoomController.h"

#include <algorithm>

#include "engine/Camera.h"
#include "engine/Engine.h"
#include "input/CameraMovementController.h"

namespace input {

CameraZoomController::~CameraZoomController() { Unsubscribe(); }

void CameraZoomController::Awake() {
  // Set before OnEnable, because EnableZoom returns without subscribing while _gestures is null; a
  // SetEnabled(true) that came earlier takes effect here.
  _gestures = &engine().gestures();
  if (enabled) OnEnable();
}

void CameraZoomController::OnDestroy() {
  Unsubscribe();
  // An animation's completion would call into this component.
  if (Camera) engine().tweens().KillByTarget(Camera);
}

void CameraZoomController::SetEnabled(bool value) {
  if (enabled == value) return;
  enabled = value;
  value ? OnEnable() : OnDisable();
}

void CameraZoomController::OnEnable() {
  if (!initialized) {
    // The camera keeps the size the scene gave it until the first pinch.
    initialized = true;
    _currentZoomFactor = 1.0f;
  }
  if (!_listeningEvents) EnableZoom();
}

void CameraZoomController::EnableZoom() {
  if (_listeningEvents || !_gestures) return;
  _listeningEvents = true;
  _pinchInId = _gestures->onPinchIn.Subscribe([this](const engine::Gesture& g) { HandleOn_PinchIn(g); });
  _pinchOutId = _gestures->onPinchOut.Subscribe([this](const engine::Gesture& g) { HandleOn_PinchOut(g); });
  _pinchId = _gestures->onPinch.Subscribe([this](const engine::Gesture& g) { HandleOn_Pinch(g); });
  _pinchEndId = _gestures->onPinchEnd.Subscribe([this](const engine::Gesture& g) { HandleOn_PinchEnd(g); });
}

void CameraZoomController::DisableZoom() {
  if (!_listeningEvents) return;
  _listeningEvents = false;
  Unsubscribe();
  // Panning comes back if a pinch had switched it off.
  HandleOn_PinchEnd(engine::Gesture{});
}

void CameraZoomController::Unsubscribe() {
  if (!_gestures) return;
  _gestures->onPinchIn.Unsubscribe(_pinchInId);
  _gestures->onPinchOut.Unsubscribe(_pinchOutId);
  _gestures->onPinch.Unsubscribe(_pinchId);
  _gestures->onPinchEnd.Unsubscribe(_pinchEndId);
}

bool CameraZoomController::IsGuarded(const engine::Gesture& gesture) const {
  return IsPointerOverUiObject(gesture.fingerIndex) || gesture.isOverInterface;
}

// Closing the fingers widens the view.
void CameraZoomController::HandleOn_PinchIn(const engine::Gesture& gesture) {
  if (IsGuarded(gesture)) return;
  ZoomIn(gesture.deltaPinch / ZOOM_INVERSE_SPEED);
}

void CameraZoomController::HandleOn_PinchOut(const engine::Gesture& gesture) {
  if (IsGuarded(gesture)) return;
  // With the default speed of 750, a deltaPinch of 75 lowers the factor by 0.1: from 0.5 to 0.4,
  // which the default limits turn from size 7.5 into 7.
  ZoomOut(gesture.deltaPinch / ZOOM_INVERSE_SPEED);
}

void CameraZoomController::HandleOn_Pinch(const engine::Gesture& gesture) {
  if (IsGuarded(gesture) || !cameraMovement) return;
  // Returns before touching the flag, so panning that was already off when the pinch began is not
  // switched on at its end.
  if (!cameraMovement->ListeningEvents()) return;
  wasCameraMovementEnabled = true;
  cameraMovement->UnsubscribeFromSwipes();
}

void CameraZoomController::HandleOn_PinchEnd(const engine::Gesture&) {
  // There is no interface guard here: a pinch that ends over the interface must still give panning
  // back.
  if (cameraMovement && wasCameraMovementEnabled) cameraMovement->SubscribeToSwipes();
  wasCameraMovementEnabled = false;
}

float CameraZoomController::SizeFor(float zoomFactor) const {
  return MaxZoom() + (MinZoom() - MaxZoom()) * std::clamp(zoomFactor, 0.0f, 1.0f);
}

void CameraZoomController::SetZoom(float zoomFactor) {
  _currentZoomFactor = std::clamp(zoomFactor, 0.0f, 1.0f);
  if (Camera) Camera->orthographicSize = SizeFor(zoomFactor);
}

void CameraZoomController::SetZoomAnimated(float zoomFactor, float duration, std::function<void()> callback) {
  const float factor = std::clamp(zoomFactor, 0.0f, 1.0f);
  // Without a camera nothing is animated and the callback is not called.
  if (!Camera) return;
  engine::Camera* camera = Camera;
  engine()
      .tweens()
      .To<float>([camera] { return camera->orthographicSize; },
                 [camera](float size) { camera->orthographicSize = size; }, SizeFor(factor), duration)
      .SetTarget(camera)
      .SetLink(camera->gameObject())
      .OnComplete([this, factor, callback = std::move(callback)] {
        // The stored factor changes only when the animation completes; until then it keeps its
        // former value while the size is already moving.
        _currentZoomFactor = factor;
        if (callback) callback();
      });
}

float CameraZoomController::DistanceToGround() const {
  return Camera ? (Camera->farClipPlane - Camera->nearClipPlane) * 0.5f : 0.0f;
}

bool CameraZoomController::IsPointerOverUiObject(engine::Gesture::FingerId pointerId) const {
  return _gestures && _gestures->IsPointerOverInterface(pointerId);
}

}  // namespace input
