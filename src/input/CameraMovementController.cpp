/*
 * Pans a camera over a ground plane, keeping its distance to the ground and holding panning
 * between two corner markers. Swipe events only move targetPosition; Update then eases the camera
 * towards it and, after the swipe, lets the last step fade out. Scripted moves go through tweens
 * or the AUTOMOVE status instead, and a lock stops the status-driven motion in Update. Most
 * calculations project a screen point onto the plane through the current camera, so they depend on
 * where the camera stands at that moment.
 */
#include "input/CameraMovementController.h"

#include <algorithm>
#include <optional>

#include "engine/Camera.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "input/CameraZoomController.h"
#include "input/MathUtil.h"

namespace input {

CameraMovementController::~CameraMovementController() { UnsubscribeFromSwipes(); }

void CameraMovementController::Awake() {
  // Taken before OnEnable, because SubscribeToSwipes does nothing while _gestures is null.
  _gestures = &engine().gestures();
  if (enabled) OnEnable();
}

void CameraMovementController::Start() {
  if (!IsInitialized()) Initialize();
}

void CameraMovementController::OnDestroy() { UnsubscribeFromSwipes(); }

void CameraMovementController::SetEnabled(bool value) {
  if (enabled == value) return;
  enabled = value;
  value ? OnEnable() : OnDisable();
}

void CameraMovementController::SubscribeToSwipes() {
  // A second subscription would apply each swipe twice and overwrite the ids needed to remove the
  // first one.
  if (_listeningEvents || !_gestures) return;
  _swipeId = _gestures->onSwipe.Subscribe([this](const engine::Gesture& g) { HandleOn_Swipe(g); });
  _swipeStartId = _gestures->onSwipeStart.Subscribe([this](const engine::Gesture& g) { HandleOn_SwipeStart(g); });
  _swipeEndId = _gestures->onSwipeEnd.Subscribe([this](const engine::Gesture& g) { HandleOn_SwipeEnd(g); });
  _listeningEvents = true;
}

// The handlers capture this, so they must be removed before the controller goes; both OnDestroy
// and the destructor come here.
void CameraMovementController::UnsubscribeFromSwipes() {
  if (_gestures) {
    _gestures->onSwipe.Unsubscribe(_swipeId);
    _gestures->onSwipeStart.Unsubscribe(_swipeStartId);
    _gestures->onSwipeEnd.Unsubscribe(_swipeEndId);
  }
  _listeningEvents = false;
}

void CameraMovementController::Initialize() {
  _isInitialized = true;
  SetCurrentCamera(gameObject().GetComponent<engine::Camera>());
  // The scene is searched only when neither marker was handed over.
  if (!_cameraBound1 && !_cameraBound2) {
    // The decoration's corner markers, when the scene did not hand them over.
    engine::SceneObject* bound1 = engine().scene().Find("cameraBound1");
    engine::SceneObject* bound2 = engine().scene().Find("cameraBound2");
    _cameraBound1 = bound1 ? &bound1->transform : nullptr;
    _cameraBound2 = bound2 ? &bound2->transform : nullptr;
  }
  _isLocked = false;
  _elementLockedOn = engine::ObjectRef();
  if (!currentCameraTransform) {
    engine::Log::Warning("#Input# The camera controller's object has no camera: panning is off");
    return;
  }
  targetPosition = currentCameraTransform->position();
  PlaceAtDistanceFromGround();
}

void CameraMovementController::SetCurrentCamera(engine::Camera* camera) {
  currentCamera = camera;
  currentCameraTransform = camera ? &camera->transform() : nullptr;
}

// An element to follow comes before everything else, and a plain lock freezes the camera.
// Otherwise SWIPE chases the target until the status changes, AUTOMOVE does so until it is within
// kArrivedDistance, and INTERTIA coasts until it drops to NONE.
void CameraMovementController::Update(float deltaTime) {
  if (IsLockedOnElement()) {
    FocusOnWorldPoint(ElementLockedOn()->transform.position());
    return;
  }
  if (_isLocked || !currentCameraTransform) return;
  switch (status) {
    case SWIPE:
      Smooth(deltaTime);
      RepositionCamera();
      break;
    case AUTOMOVE:
      Smooth(deltaTime);
      RepositionCamera();
      if (glm::distance(currentCameraTransform->position(), targetPosition) < kArrivedDistance) SetStatus(INTERTIA);
      break;
    case INTERTIA: Glide(deltaTime); break;
    case NONE: break;
  }
}

void CameraMovementController::Smooth(float deltaTime) {
  // Capped at 1, so a long frame lands on the target instead of shooting past it.
  const float t = std::clamp(deltaTime * kSmoothing, 0.0f, 1.0f);
  const glm::vec3 camera = currentCameraTransform->position();
  const glm::vec3 p = camera + (targetPosition - camera) * t;
  // Kept for Glide, which goes on with this step after the swipe or the automatic move.
  lastMove = p - camera;
  SetCameraPosition(p);
}

// Frame-based on purpose: each frame adds the whole remaining move.
void CameraMovementController::Glide(float deltaTime) {
  SetCameraPosition(currentCameraTransform->position() + lastMove);
  const float t = std::clamp(deltaTime * kGlideDecay, 0.0f, 1.0f);
  // With t at 0.25 a step of 2 becomes 1.5. The cap on t keeps a long frame from reversing the
  // direction.
  lastMove *= 1.0f - t;
  if (glm::length(lastMove) < kGlideStopSpeed) SetStatus(NONE);
  RepositionCamera();
}

void CameraMovementController::HandleOn_SwipeStart(const engine::Gesture& gesture) {
  if (!currentCamera) return;
  if (IsPointerOverUiObject(gesture.fingerIndex)) {
    // Remembered for the whole gesture, so a swipe that began on the interface does not pan once
    // the finger leaves it.
    lastSwipeStartOk = false;
    return;
  }
  lastSwipeStartOk = true;
  // The finger takes over from a running glide, and the target restarts at the camera's position
  // so that no old destination pulls on it.
  _glide.Kill();
  targetPosition = currentCameraTransform->position();
  SetStatus(SWIPE);
  touch2D[0] = gesture.startPosition;
  HandleOn_Swipe(gesture);
}

void CameraMovementController::HandleOn_Swipe(const engine::Gesture& gesture) {
  if (!lastSwipeStartOk || !currentCamera) return;
  // While more than one finger is down the target stays where it is.
  if (_gestures && _gestures->touchCount() > 1) return;
  touch2D[1] = gesture.position;
  // Both points are projected through the same camera position, so the difference is the finger's
  // travel alone. If the ground point goes from x = 2 to x = 3, the target's x drops by 1.
  touch3D[0] = GroundPoint(touch2D[0]);
  touch3D[1] = GroundPoint(touch2D[1]);
  glm::vec3 delta = touch3D[1] - touch3D[0];
  if (Axis == VERTICAL) delta.x = 0.0f;
  if (Axis == HORIZONTAL) delta.y = 0.0f;
  // The next event measures from here; otherwise the travel already applied would be added again.
  touch2D[0] = touch2D[1];
  // The world follows the finger, so the camera goes the other way.
  targetPosition -= delta;
}

void CameraMovementController::HandleOn_SwipeEnd(const engine::Gesture&) { SetStatus(INTERTIA); }

// The camera may end up elsewhere than asked, since its distance to the ground is restored after
// the move; the return value is where it really stands.
glm::vec3 CameraMovementController::SetCameraPosition(glm::vec3 pos) {
  if (!currentCameraTransform) return pos;
  currentCameraTransform->SetPosition(pos);
  PlaceAtDistanceFromGround();
  return currentCameraTransform->position();
}

// The correction needs a real camera to project through, so the camera is moved, read and put
// back. Bounds are not applied here.
glm::vec3 CameraMovementController::GetCorrectedCameraPosition(glm::vec3 posCamera) {
  if (!currentCameraTransform) return posCamera;
  const glm::vec3 saved = currentCameraTransform->position();
  const glm::vec3 corrected = SetCameraPosition(posCamera);
  currentCameraTransform->SetPosition(saved);
  return corrected;
}

// Slides the camera along the line to the ground point at the screen's centre, so the view stays
// on that point. If the camera is 20 away and the zoom asks for 30, it moves back by 10.
void CameraMovementController::PlaceAtDistanceFromGround() {
  const glm::vec3 camera = currentCameraTransform->position();
  const glm::vec3 lookedAt = GroundPoint(ScreenCentre());
  const glm::vec3 offset = camera - lookedAt;
  const float length = glm::length(offset);
  // Without a zoom there is no distance to keep; a camera on the ground has no direction.
  if (!cameraZoom || length == 0.0f) return;
  currentCameraTransform->SetPosition(lookedAt + offset / length * DistanceToGround());
}

float CameraMovementController::DistanceToGround() const { return cameraZoom ? cameraZoom->DistanceToGround() : 0.0f; }

void CameraMovementController::RepositionCamera() {
  if (!currentCameraTransform) return;
  currentCameraTransform->SetPosition(WithinBounds(currentCameraTransform->position()));
}

// Limits x and z and leaves the height alone. With markers at x = -10 and x = 10, a position at x
// = 12 comes back at 10. Marker 1 is taken as the low corner, and without both markers the
// position is unchanged.
glm::vec3 CameraMovementController::WithinBounds(glm::vec3 position) const {
  engine::Transform* bound1 = CameraBound1();
  engine::Transform* bound2 = CameraBound2();
  if (!bound1 || !bound2) return position;
  const glm::vec3 b1 = bound1->position();
  const glm::vec3 b2 = bound2->position();
  glm::vec3 clamped = position;
  // Both tests read the unclamped value: with crossed markers bound 2 wins.
  if (position.x < b1.x) clamped.x = b1.x;
  if (position.x > b2.x) clamped.x = b2.x;
  if (position.z < b1.z) clamped.z = b1.z;
  if (position.z > b2.z) clamped.z = b2.z;
  return clamped;
}

// Sorts the corners, so the markers may stand in either order. Without both, the two bounds are
// zero, and IsValidPosition then rejects every position on a tested axis.
void CameraMovementController::RefreshBounds(glm::vec3& lowerBound, glm::vec3& upperBound) const {
  engine::Transform* bound1 = CameraBound1();
  engine::Transform* bound2 = CameraBound2();
  if (!bound1 || !bound2) {
    lowerBound = upperBound = glm::vec3(0.0f);
    return;
  }
  lowerBound = glm::min(bound1->position(), bound2->position());
  upperBound = glm::max(bound1->position(), bound2->position());
}

void CameraMovementController::ApplyMovement(glm::vec3 delta) {
  if (!currentCameraTransform) return;
  // The delta is measured along the camera's own right and up axes and is subtracted, so a
  // positive x moves the camera left.
  const glm::vec3 p = currentCameraTransform->position() - delta.x * currentCameraTransform->right() -
                      delta.y * currentCameraTransform->up();
  targetPosition = GetCorrectedCameraPosition(p);
  SetStatus(AUTOMOVE);
}

void CameraMovementController::MoveTween(glm::vec3 target, float timeTransition, bool applyAxisLimitation) {
  if (!currentCameraTransform) return;
  if (applyAxisLimitation && Axis != BOTH) {
    // The target is brought to the screen's centre line on the axis that must not move, then
    // projected back to the ground. For VERTICAL on a screen 1080 wide, a target at pixel x = 700
    // is treated as x = 540. Passing false ends the recursion after one step.
    glm::vec3 screen = currentCamera->WorldToScreenPoint(target);
    const glm::vec2 centre = ScreenCentre();
    if (Axis == VERTICAL) screen.x = centre.x;
    if (Axis == HORIZONTAL) screen.y = centre.y;
    MoveTween(GroundPoint(glm::vec2(screen)), timeTransition, false);
    return;
  }
  const glm::vec3 lookedAt = GroundPoint(ScreenCentre());
  // The camera shifts by as much as the looked-at point must: looking at x = 0 with a target at x
  // = 5 adds 5 to its x before the distance is corrected.
  targetPosition = GetCorrectedCameraPosition(target - lookedAt + currentCameraTransform->position());
  if (timeTransition <= 0.0f) {
    SetCameraPosition(targetPosition);
    RepositionCamera();
    return;
  }
  engine()
      .tweens()
      .Move(*currentCameraTransform, targetPosition, timeTransition)
      .SetEase(engine::Ease::OutQuad)
      .OnUpdate([this] {
        // The tween writes a plain straight-line position, so distance and bounds are applied
        // again after each step.
        SetCameraPosition(currentCameraTransform->position());
        RepositionCamera();
      });
}

// Gives the place where the camera would show the ground point in the middle of the uncovered
// screen, held within the bounds, without moving the camera.
glm::vec3 CameraMovementController::RestingPositionFor(glm::vec3 groundPoint) const {
  if (!currentCameraTransform) return glm::vec3(0.0f);
  return WithinBounds(currentCameraTransform->position() + groundPoint - FocusedPoint());
}

engine::TweenHandle CameraMovementController::GlideTo(glm::vec3 groundPoint, float duration) {
  if (!currentCameraTransform) return {};
  _glide.Kill();
  // Whatever motion was left stops, so nothing adds to the glide.
  lastMove = glm::vec3(0.0f);
  // With no status active, Update leaves the camera to the tween.
  SetStatus(NONE);
  const glm::vec3 resting = RestingPositionFor(groundPoint);
  targetPosition = resting;
  // A straight line between two places within the bounds stays within them.
  _glide = engine().tweens().Move(*currentCameraTransform, resting, duration).SetEase(engine::Ease::InOutCubic);
  return _glide;
}

void CameraMovementController::Lock() { _isLocked = true; }

void CameraMovementController::Unlock() {
  _isLocked = false;
  _elementLockedOn = engine::ObjectRef();
}

void CameraMovementController::LockOnElement(engine::SceneObject* element) {
  _isLocked = true;
  // The plain lock is set as well, so if there is no element to follow the camera stays still
  // until Unlock.
  _elementLockedOn = engine::ObjectRef(element);
}

glm::vec3 CameraMovementController::FocusedPoint() const {
  // Viewport y runs up: the uncovered part is [0, 1 - covered].
  const engine::Ray ray = currentCamera->ViewportPointToRay({0.5f, (1.0f - _coveredTop) * 0.5f, 0.0f});
  if (auto enter = plane.Raycast(ray)) return ray.GetPoint(*enter);
  return glm::vec3(0.0f);
}

void CameraMovementController::FocusOnWorldPoint(glm::vec3 worldPoint) {
  if (!currentCameraTransform) return;
  // A pure shift: neither the bounds nor the distance to the ground are applied.
  currentCameraTransform->SetPosition(currentCameraTransform->position() + worldPoint - FocusedPoint());
}

void CameraMovementController::FocusOnWorldPointAnimated(glm::vec3 worldPoint, float duration,
                                                         std::function<void()> onFinished) {
  if (!currentCameraTransform) return;
  const glm::vec3 destination = currentCameraTransform->position() + worldPoint - FocusedPoint();
  auto tween = engine().tweens().Move(*currentCameraTransform, destination, duration);
  if (onFinished) tween.OnComplete([onFinished = std::move(onFinished)] { onFinished(); });
}

bool CameraMovementController::IsPointerOverUiObject(engine::Gesture::FingerId pointerId) const {
  return _gestures && _gestures->IsPointerOverInterface(pointerId);
}

// The edges themselves do not count as valid, and testY checks the world's z. The caller must make
// sure that there is a camera.
bool CameraMovementController::IsValidPosition(bool testX, bool testY) const {
  glm::vec3 low, high;
  RefreshBounds(low, high);
  const glm::vec3 camera = currentCameraTransform->position();
  if (testX && !(camera.x > low.x && camera.x < high.x)) return false;
  if (testY && !(camera.z > low.z && camera.z < high.z)) return false;
  return true;
}

// Looks for the valid camera position nearest to the optimum along a direction: coarse steps find
// a first valid point, then bisection moves back towards the optimum. The camera itself is moved
// for each trial, because validity is judged after the distance correction.
void CameraMovementController::IteratePosition(glm::vec3 optimum, glm::vec3 direction, bool testX, bool testY) {
  if (!currentCameraTransform) return;
  constexpr int kSteps = 150;
  constexpr float kStepLength = 5.0f;
  constexpr int kBisections = 20;
  const glm::vec3 remembered = currentCameraTransform->position();
  glm::vec3 result = remembered;
  std::optional<glm::vec3> valid;
  // With a direction of length 1 the trials lie 0, 5, 10 and so on up to 745 away from the
  // optimum.
  for (int i = 0; i < kSteps && !valid; ++i) {
    const glm::vec3 candidate = optimum + direction * (kStepLength * static_cast<float>(i));
    SetCameraPosition(candidate);
    if (IsValidPosition(testX, testY)) valid = candidate;
  }
  if (!valid) {
    engine::Log::Error("IteratePosition(): Valid position not found!");
    currentCameraTransform->SetPosition(remembered);
    return;
  }
  // The search keeps a valid end and an end nearer the optimum. If the first hit was 10 away, it
  // tries 5, then 2.5 if that was valid or 7.5 if not; twenty halvings narrow the gap to about
  // 0.00001.
  glm::vec3 validEnd = *valid;
  for (int i = 0; i < kBisections; ++i) {
    const glm::vec3 middle = (validEnd + optimum) * 0.5f;
    SetCameraPosition(middle);
    if (IsValidPosition(testX, testY)) {
      result = currentCameraTransform->position();
      validEnd = middle;
    } else {
      optimum = middle;
    }
  }
  currentCameraTransform->SetPosition(result);
}

// Reads currentCamera without a check, so callers must have made sure that it is set.
glm::vec3 CameraMovementController::GroundPoint(glm::vec2 screenPoint) const {
  return MathUtil::GetPointInPlane(*currentCamera, screenPoint, plane);
}

glm::vec2 CameraMovementController::ScreenCentre() const {
  return {static_cast<float>(currentCamera->pixelWidth()) / 2.0f,
          static_cast<float>(currentCamera->pixelHeight()) / 2.0f};
}

}  // namespace input
