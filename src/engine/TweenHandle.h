#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/Ease.h"
#include "engine/Tween.h"

namespace engine {

class SceneObject;

// A caller's reference to a tween or a sequence. It never keeps the tween
// alive and never dangles: once the tween is over (completed, killed, or
// dropped because its linked object went), IsActive is false and every
// call does nothing. An empty handle behaves the same.
//
// Settings take effect when made before the tween begins (in practice: in
// the frame it is created, before the tween manager's tick).
class TweenHandle {
 public:
  TweenHandle() = default;
  explicit TweenHandle(std::weak_ptr<Tween> tween) : _tween(std::move(tween)) {}

  TweenHandle& SetEase(Ease ease, std::optional<float> parameter = std::nullopt);
  TweenHandle& SetDelay(float seconds);
  // -1 loops forever; Yoyo plays every other loop backwards. Single
  // tweens only: a sequence ignores loops.
  TweenHandle& SetLoops(int loops, Tween::LoopType type = Tween::LoopType::Restart);
  TweenHandle& SetId(std::string id);
  // Any pointer used as a key for the manager's group operations; never
  // read through. Transform tweens have their transform as target.
  TweenHandle& SetTarget(const void* target);
  // The tween is dropped, without callbacks, once `object` is destroyed.
  TweenHandle& SetLink(const SceneObject& object);
  TweenHandle& OnStart(Tween::Callback callback);
  TweenHandle& OnUpdate(Tween::Callback callback);
  TweenHandle& OnComplete(Tween::Callback callback);
  // Fires once when the tween stops for good: after OnComplete, or on Kill.
  TweenHandle& OnKill(Tween::Callback callback);

  // Kill(true) completes first (OnComplete fires); Kill() does not.
  void Kill(bool complete = false);
  void Complete();
  // Holds a top-level tween; one inside a sequence plays on the sequence's time.
  void Pause();
  void Play();
  // Single top-level tweens (see Tween::Restart); false when refused.
  TweenHandle& SetAutoKill(bool autoKill);
  bool Restart();
  bool PlayBackwards();
  bool IsCompleted() const;

  bool IsActive() const;
  bool IsPlaying() const;  // active and not paused (also while delayed)
  // One loop without the delay (a sequence: its whole length); 0 when gone.
  float Duration() const;
  // Seconds a top-level tween has run, delay included.
  float Elapsed() const;
  void Reset() { _tween.reset(); }

  std::shared_ptr<Tween> lock() const { return _tween.lock(); }

 protected:
  std::weak_ptr<Tween> _tween;
};

}  // namespace engine
