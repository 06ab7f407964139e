#pragma once

#include <cstdint>
#include <functional>
#include <glm/glm.hpp>

#include "engine/Component.h"
#include "engine/Gesture.h"
#include "engine/Plane.h"
#include "engine/SceneObject.h"
#include "engine/Signal.h"
#include "engine/TweenHandle.h"

namespace engine {
class Camera;
class GestureRecognizer;
}  // namespace engine

namespace input {

class CameraZoomController;

// Pans the camera of its object with one-finger drags: the view follows the
// finger smoothly, glides on after the finger lifts, and the camera's own
// position stays within the rectangle of two corner markers. Also scripted
// moves (glide to a point, focus on a point, follow an element) and locks.
class CameraMovementController : public engine::Component {
 public:
  enum enumStatus : int32_t { NONE = 0, SWIPE = 1, INTERTIA = 2, AUTOMOVE = 3 };
  enum enumAxis : int32_t { BOTH = 0, HORIZONTAL = 1, VERTICAL = 2 };

  static constexpr float kSmoothing = 15.0f;
  static constexpr float kGlideDecay = 5.0f;
  static constexpr float kArrivedDistance = 0.1f;
  static constexpr float kGlideStopSpeed = 0.05f;

  ~CameraMovementController() override;

  // Engine-driven.
  void Awake() override;
  void Start() override;
  void Update(float deltaTime) override;
  void OnDestroy() override;
  // The component's enabling and disabling (SetEnabled runs them).
  void SetEnabled(bool value);
  void OnEnable() { SubscribeToSwipes(); }
  void OnDisable() { UnsubscribeFromSwipes(); }
  void OnEnableFromTutorial() { SubscribeToSwipes(); }
  void OnDisableFromTutorial() { UnsubscribeFromSwipes(); }

  void Initialize();
  void ApplyMovement(glm::vec3 delta);
  void MoveTween(glm::vec3 target, float timeTransition, bool applyAxisLimitation = true);
  glm::vec3 SetCameraPosition(glm::vec3 pos);
  glm::vec3 GetCorrectedCameraPosition(glm::vec3 posCamera);
  void RepositionCamera();
  void RefreshBounds(glm::vec3& lowerBound, glm::vec3& upperBound) const;
  void Lock();
  void Unlock();
  void LockOnElement(engine::SceneObject* element);
  // The share of the screen's height the interface covers at the top (the
  // top bar and the notch above it). A focused point is centred in the rest
  // of the screen, so a tall phone's larger bar hides nothing it shows.
  void SetCoveredTop(float share) { _coveredTop = glm::clamp(share, 0.0f, 0.9f); }
  // The ground point a focus puts a place on: the middle of the uncovered view.
  glm::vec3 FocusedPoint() const;
  void FocusOnWorldPoint(glm::vec3 worldPoint);
  void FocusOnWorldPointAnimated(glm::vec3 worldPoint, float duration = 1.0f, std::function<void()> onFinished = {});
  // Eases the view over `duration` seconds until `groundPoint` is in the
  // middle of the uncovered view, or as near as the bounds let it come: the
  // glide ends where the panning may rest. A drag started meanwhile takes
  // over; the handle stops the glide where it is.
  engine::TweenHandle GlideTo(glm::vec3 groundPoint, float duration);
  bool IsGliding() const { return _glide.IsActive(); }
  // Where the camera rests with `groundPoint` in the middle of the uncovered
  // view, clamped to the bounds.
  glm::vec3 RestingPositionFor(glm::vec3 groundPoint) const;
  // Where the clamping would put a camera standing at `position`.
  glm::vec3 WithinBounds(glm::vec3 position) const;

  // The drag handlers (public so the gesture source can be driven directly).
  void HandleOn_SwipeStart(const engine::Gesture& gesture);
  void HandleOn_Swipe(const engine::Gesture& gesture);
  void HandleOn_SwipeEnd(const engine::Gesture& gesture);

  // The subscribe and unsubscribe steps; the zoom runs them around a pinch.
  void SubscribeToSwipes();
  void UnsubscribeFromSwipes();

  // Properties.
  bool ListeningEvents() const { return _listeningEvents; }
  bool IsInitialized() const { return _isInitialized; }
  bool IsLocked() const { return _isLocked; }
  engine::SceneObject* ElementLockedOn() const { return _elementLockedOn.Get(); }
  bool IsLockedOnElement() const { return ElementLockedOn() != nullptr; }
  engine::Camera* CurrentCamera() const { return currentCamera; }
  void SetCurrentCamera(engine::Camera* camera);
  engine::Transform* CameraBound1() const { return priorityBound1 ? priorityBound1 : _cameraBound1; }
  engine::Transform* CameraBound2() const { return priorityBound2 ? priorityBound2 : _cameraBound2; }

  // Fields; the scene sets the references, the bounds and the axis.
  CameraZoomController* cameraZoom = nullptr;
  enumStatus status = NONE;
  enumAxis Axis = BOTH;
  engine::Camera* currentCamera = nullptr;
  engine::Transform* currentCameraTransform = nullptr;
  glm::vec2 touch2D[2] = {glm::vec2(0.0f), glm::vec2(0.0f)};
  glm::vec3 touch3D[2] = {glm::vec3(0.0f), glm::vec3(0.0f)};
  engine::Plane plane;
  float _coveredTop = 0.0f;
  glm::vec3 targetPosition{0.0f};
  glm::vec3 lastMove{0.0f};
  engine::Transform* _cameraBound1 = nullptr;
  engine::Transform* _cameraBound2 = nullptr;
  engine::Transform* priorityBound1 = nullptr;
  engine::Transform* priorityBound2 = nullptr;
  bool lastSwipeStartOk = false;

 protected:
  bool IsPointerOverUiObject(engine::Gesture::FingerId pointerId) const;
  void IteratePosition(glm::vec3 optimum, glm::vec3 direction, bool testX, bool testY);
  bool IsValidPosition(bool testX, bool testY) const;

 private:
  void Smooth(float deltaTime);
  void Glide(float deltaTime);
  void SetStatus(enumStatus value) { status = value; }
  glm::vec3 GroundPoint(glm::vec2 screenPoint) const;
  glm::vec2 ScreenCentre() const;
  float DistanceToGround() const;
  void PlaceAtDistanceFromGround();

  engine::GestureRecognizer* _gestures = nullptr;
  engine::Signal<const engine::Gesture&>::Id _swipeId = 0, _swipeStartId = 0, _swipeEndId = 0;
  bool _listeningEvents = false;
  bool _isInitialized = false;
  bool _isLocked = false;
  engine::ObjectRef _elementLockedOn;
  engine::TweenHandle _glide;
};

}  // namespace input
