#pragma once

#include <functional>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <memory>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/FrameService.h"
#include "engine/SequenceHandle.h"
#include "engine/TweenHandle.h"
#include "engine/Tweener.h"

namespace engine {

class Transform;

// Makes and plays tweens. A new tween or sequence plays by itself from the
// next tick (the engine ticks this after the components and routines, so a
// tween made in an Update advances in the same frame; one made during a
// tick waits for the next) unless it is placed in a sequence first.
// Tweens advance with the frame's time step, in the order they were made.
//
// Defaults: single tweens ease OutQuad, sequences Linear.
//
// Transform tweens have the transform as target and are linked to its
// object: when the object is destroyed they are dropped without callbacks.
// Value tweens (To, Value) know nothing of what they animate: give them a
// target and a link (TweenHandle::SetTarget, SetLink) when that matters.
class TweenManager final : public FrameService {
 public:
  TweenManager() = default;
  TweenManager(const TweenManager&) = delete;
  TweenManager& operator=(const TweenManager&) = delete;

  void Tick(float deltaTime) override;

  // Transforms; every start value is read when the tween begins.
  TweenHandle Move(Transform& transform, const glm::vec3& worldPosition, float duration);
  TweenHandle MoveX(Transform& transform, float worldX, float duration);
  TweenHandle MoveY(Transform& transform, float worldY, float duration);
  TweenHandle MoveZ(Transform& transform, float worldZ, float duration);
  TweenHandle LocalMove(Transform& transform, const glm::vec3& localPosition, float duration);
  // The shortest turn to a world rotation.
  TweenHandle Rotate(Transform& transform, const glm::quat& worldRotation, float duration);
  // World Euler angles in degrees, each angle run on its own (no shortest
  // path: 0 → 360 is a whole turn).
  TweenHandle RotateEuler(Transform& transform, const glm::vec3& worldDegrees, float duration);
  // The shortest turn to face along `direction` (forward = +z, up = +y).
  TweenHandle LookAlong(Transform& transform, const glm::vec3& direction, float duration);
  TweenHandle Scale(Transform& transform, const glm::vec3& localScale, float duration);
  TweenHandle Scale(Transform& transform, float uniformScale, float duration);

  // Any float, vec2, vec3 or vec4 (alpha, colour, size, anchored position,
  // a camera's size): the getter is read when the tween begins, the setter
  // gets every step.
  template <class T>
  TweenHandle To(std::type_identity_t<std::function<T()>> getter, std::type_identity_t<std::function<void(T)>> setter,
                 const T& end, float duration);
  // A plain number from `from` to `to`, handed to `onValue` every step.
  TweenHandle Value(float from, float to, float duration, std::function<void(float)> onValue);

  SequenceHandle Sequence();
  // A tween that only waits (useful in sequences, with OnComplete).
  TweenHandle Delay(float seconds);

  // Group operations over every live tween, top-level or inside a
  // sequence, whose target or id matches. They return how many were hit.
  // Kill(complete = true) completes (OnComplete fires), Kill() does not.
  int KillByTarget(const void* target, bool complete = false);
  int KillById(std::string_view id, bool complete = false);
  int CompleteByTarget(const void* target);
  int CompleteById(std::string_view id);
  // Pausing holds top-level tweens (see TweenHandle::Pause).
  int PauseById(std::string_view id);
  int PlayById(std::string_view id);
  bool IsTweening(const void* target) const;
  bool IsTweeningId(std::string_view id) const;
  // Top-level tweens and sequences still alive.
  size_t count() const;
  // Drops everything without callbacks (engine teardown).
  void Clear();

 private:
  TweenHandle Add(double duration, Tweener::Starter starter);
  TweenHandle AddForTransform(Transform& transform, double duration, std::function<Tweener::Applier(Transform&)> begin);
  std::vector<std::shared_ptr<Tween>> Matching(const std::function<bool(const Tween&)>& match) const;

  std::vector<std::shared_ptr<Tween>> _tweens;
};

template <class T>
TweenHandle TweenManager::To(std::type_identity_t<std::function<T()>> getter,
                             std::type_identity_t<std::function<void(T)>> setter, const T& end, float duration) {
  return Add(duration, [getter = std::move(getter), setter = std::move(setter), end]() -> Tweener::Applier {
    const T start = getter ? getter() : end;
    return [setter, start, end](float progress) {
      if (setter) setter(start + (end - start) * progress);
    };
  });
}

}  // namespace engine
