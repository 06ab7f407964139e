// The transform tweens of TweenManager.
#include <glm/gtc/quaternion.hpp>
#include <utility>

#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "engine/TweenManager.h"

namespace engine {

// Defers all reading of the transform to the tween's beginning. The object is held as an ObjectRef
// and looked up again at that point; if it is gone, the empty applier makes every step do nothing.
// Otherwise `begin` reads the start value and returns the function that shows each step.
TweenHandle TweenManager::AddForTransform(Transform& transform, double duration,
                                          std::function<Tweener::Applier(Transform&)> begin) {
  const ObjectRef owner(&transform.gameObject());
  TweenHandle handle = Add(duration, [owner, begin = std::move(begin)]() -> Tweener::Applier {
    SceneObject* object = owner.Get();
    return object ? begin(object->transform) : Tweener::Applier();
  });
  // The target is the key that KillByTarget and IsTweening compare. The link ends the tween with
  // its object, and the appliers below depend on that, because they keep a plain reference to the
  // transform.
  handle.SetTarget(&transform).SetLink(transform.gameObject());
  return handle;
}

TweenHandle TweenManager::Move(Transform& transform, const glm::vec3& worldPosition, float duration) {
  return AddForTransform(transform, duration, [worldPosition](Transform& t) -> Tweener::Applier {
    const glm::vec3 start = t.position();
    // Writes all three axes from the stored start, so any other movement of the object during the
    // tween is overwritten. From x = 2 to 10, progress 0.25 gives 4.
    return [&t, start, worldPosition](float p) { t.SetPosition(start + (worldPosition - start) * p); };
  });
}

namespace {
// Only one world axis moves; the others follow the object as they are.
std::function<Tweener::Applier(Transform&)> AxisMove(int axis, float value) {
  // The start is read once, but the full position is read again at each step. That lets a MoveX
  // and a MoveY run on one object together: each replaces its own component and keeps what the
  // other has just written.
  return [axis, value](Transform& t) -> Tweener::Applier {
    const float start = t.position()[axis];
    return [&t, axis, start, value](float p) {
      glm::vec3 position = t.position();
      position[axis] = start + (value - start) * p;
      t.SetPosition(position);
    };
  };
}
}  // namespace

TweenHandle TweenManager::MoveX(Transform& transform, float worldX, float duration) {
  return AddForTransform(transform, duration, AxisMove(0, worldX));
}

TweenHandle TweenManager::MoveY(Transform& transform, float worldY, float duration) {
  return AddForTransform(transform, duration, AxisMove(1, worldY));
}

TweenHandle TweenManager::MoveZ(Transform& transform, float worldZ, float duration) {
  return AddForTransform(transform, duration, AxisMove(2, worldZ));
}

TweenHandle TweenManager::LocalMove(Transform& transform, const glm::vec3& localPosition, float duration) {
  // Start and end are both in the parent's space, so a parent that moves meanwhile carries the
  // object along, whereas Move steers it to a fixed point in the world.
  return AddForTransform(transform, duration, [localPosition](Transform& t) -> Tweener::Applier {
    const glm::vec3 start = t.localPosition();
    return [&t, start, localPosition](float p) { t.SetLocalPosition(start + (localPosition - start) * p); };
  });
}

TweenHandle TweenManager::Rotate(Transform& transform, const glm::quat& worldRotation, float duration) {
  return AddForTransform(transform, duration, [worldRotation](Transform& t) -> Tweener::Applier {
    const glm::quat start = t.rotation();
    // glm::slerp negates one end when the two quaternions lie more than a quarter turn apart in
    // their own space, which keeps the turn at 180 degrees or less.
    return [&t, start, worldRotation](float p) { t.SetRotation(glm::slerp(start, worldRotation, p)); };
  });
}

TweenHandle TweenManager::RotateEuler(Transform& transform, const glm::vec3& worldDegrees, float duration) {
  return AddForTransform(transform, duration, [worldDegrees](Transform& t) -> Tweener::Applier {
    const glm::vec3 start = t.eulerAngles();
    // Each angle is interpolated as a plain number, starting from what eulerAngles reports: 350 to
    // 10 passes through 180 at the halfway point instead of crossing 0.
    return [&t, start, worldDegrees](float p) { t.SetEulerAngles(start + (worldDegrees - start) * p); };
  });
}

TweenHandle TweenManager::LookAlong(Transform& transform, const glm::vec3& direction, float duration) {
  return AddForTransform(transform, duration, [direction](Transform& t) -> Tweener::Applier {
    const glm::quat start = t.rotation();
    // No direction to face: keep the heading rather than snapping to identity.
    const glm::quat end = glm::length(direction) < 1e-6f ? start : Transform::LookRotation(direction);
    // The end was worked out once, when the tween began. With no direction both ends are equal,
    // and the tween still runs its full time, writing the starting rotation at each step.
    return [&t, start, end](float p) { t.SetRotation(glm::slerp(start, end, p)); };
  });
}

TweenHandle TweenManager::Scale(Transform& transform, const glm::vec3& localScale, float duration) {
  return AddForTransform(transform, duration, [localScale](Transform& t) -> Tweener::Applier {
    const glm::vec3 start = t.localScale();
    return [&t, start, localScale](float p) { t.SetLocalScale(start + (localScale - start) * p); };
  });
}

// Each axis still leaves from its own start: (1, 2, 1) scaled to 3 is (2, 2.5, 2) halfway.
TweenHandle TweenManager::Scale(Transform& transform, float uniformScale, float duration) {
  return Scale(transform, glm::vec3(uniformScale), duration);
}

}  // namespace engine
