#pragma once

#include <functional>
#include <glm/glm.hpp>

#include "engine/Component.h"
#include "engine/Gesture.h"
#include "engine/Signal.h"

namespace engine {
class Camera;
class GestureRecognizer;
}  // namespace engine

namespace input {

class CameraMovementController;

// Zooms the orthographic camera with two-finger pinches (and the wheel):
// the zoom factor runs from 0 (closest) to 1 (widest) and sets the camera's
// size between the two limits. One-finger panning is off while a pinch runs.
// Also the distance at which the panning keeps the camera from the ground.
class CameraZoomController : public engine::Component {
 public:
  static constexpr float kDefaultAnimationSeconds = 0.2f;

  ~CameraZoomController() override;

  // Engine-driven.
  void Awake() override;
  void OnDestroy() override;
  void SetEnabled(bool value);
  void OnEnable();
  void OnDisable() { DisableZoom(); }

  void EnableZoom();
  void EnableZoomFromTutorial() { EnableZoom(); }
  void DisableZoom();
  void DisableZoomFromTutorial() { DisableZoom(); }
  void SetZoomAnimated(float zoomFactor, float duration = kDefaultAnimationSeconds,
                       std::function<void()> callback = {});

  // The pinch handlers (public so the gesture source can be driven directly).
  void HandleOn_PinchIn(const engine::Gesture& gesture);
  void HandleOn_PinchOut(const engine::Gesture& gesture);
  void HandleOn_Pinch(const engine::Gesture& gesture);
  void HandleOn_PinchEnd(const engine::Gesture& gesture);

  // Half the camera's depth range: the panning keeps the camera this far
  // from the ground point it looks at.
  float DistanceToGround() const;
  float CurrentZoomFactor() const { return _currentZoomFactor; }
  bool ListeningEvents() const { return _listeningEvents; }

  // Fields; the scene sets the camera, the limits and the panning controller.
  engine::Camera* Camera = nullptr;
  // x: the size at factor 0 (closest view), y: at factor 1 (widest view).
  glm::vec2 _zoom{5.0f, 10.0f};
  CameraMovementController* cameraMovement = nullptr;
  bool initialized = false;
  bool wasCameraMovementEnabled = false;
  float ZOOM_INVERSE_SPEED = 750.0f;

 private:
  float MaxZoom() const { return _zoom.x; }
  float MinZoom() const { return _zoom.y; }
  float SizeFor(float zoomFactor) const;
  void SetZoom(float zoomFactor);
  void ZoomIn(float zoomDelta) { SetZoom(_currentZoomFactor + zoomDelta); }
  void ZoomOut(float delta) { SetZoom(_currentZoomFactor - delta); }
  bool IsPointerOverUiObject(engine::Gesture::FingerId pointerId) const;
  bool IsGuarded(const engine::Gesture& gesture) const;
  void Unsubscribe();

  engine::GestureRecognizer* _gestures = nullptr;
  engine::Signal<const engine::Gesture&>::Id _pinchInId = 0, _pinchOutId = 0, _pinchId = 0, _pinchEndId = 0;
  bool _listeningEvents = false;
  float _currentZoomFactor = 1.0f;
};

}  // namespace input
