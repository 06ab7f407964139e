#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/Ease.h"
#include "engine/SceneObject.h"

namespace engine {

// What every tween and sequence shares: timing (delay, duration, loops),
// the ease, an id and a target for group operations, an optional link to a
// scene object, callbacks and the life state. The manager owns top-level
// tweens; a sequence owns the tweens placed in it. Game code holds them
// through TweenHandle.
//
// Life: waiting (delay, or not placed yet) → playing (begun: start values
// read) → completed or killed. A tween reads its start value when it
// begins, so "from where it is now" means when it actually starts playing.
// When its linked object is destroyed it is dropped without any callback.
class Tween {
 public:
  enum class LoopType { Restart, Yoyo };
  using Callback = std::function<void()>;

  explicit Tween(double duration);
  virtual ~Tween() = default;
  Tween(const Tween&) = delete;
  Tween& operator=(const Tween&) = delete;

  // Moves to `time` seconds since this tween was placed, delay included.
  // Returns true when the tween is over (completed, killed or dropped).
  bool Goto(double time);
  // Jumps to the end value, firing OnStart (if not begun), OnUpdate,
  // OnComplete and OnKill; a sequence completes its remaining steps first.
  void Complete();
  // Stops where it is: OnKill fires, OnComplete does not.
  void Kill();
  // Stops without any callback (the linked object is gone, or teardown).
  void Drop();
  // Single tweens only (a sequence refuses: its steps do not replay). Both
  // keep the start values read when the tween first began. Restart shows
  // the start and plays forwards again, also after completing (see
  // autoKill); PlayBackwards runs from where it is back to the start and
  // holds there, paused. False when refused.
  bool Restart();
  bool PlayBackwards();
  bool playingBackwards() const { return _backwards; }
  // The manager calls this when a backwards play has reached the start.
  void ReachedStart();

  bool IsFinished() const { return _state == State::Completed || _state == State::Killed; }
  bool IsCompleted() const { return _state == State::Completed; }
  bool HasBegun() const { return _state != State::Waiting; }
  // True when the linked scene object has been destroyed.
  bool LinkGone() const { return _hasLink && !_link; }

  // One loop, without the delay.
  double duration() const { return _duration; }
  // Delay plus every loop; infinite loops count once (for placing in a sequence).
  double FullDuration() const;

  // Settings; change them before the tween begins.
  float delay = 0.0f;
  int loops = 1;  // -1: forever (top-level tweens only)
  LoopType loopType = LoopType::Restart;
  Ease ease = Ease::OutQuad;
  std::optional<float> easeParameter;
  std::string id;
  const void* target = nullptr;
  bool paused = false;
  // False: once completed the tween stays with the manager (it can be
  // restarted or played backwards) until it is killed.
  bool autoKill = true;
  Callback onStart, onUpdate, onComplete, onKill;

  void SetLink(const SceneObject* object);

  // Set by the manager and by sequences.
  bool nested = false;
  double elapsed = 0.0;  // top-level clock, advanced by the manager

  // Group operations look inside sequences through this.
  virtual void ForEachChild(const std::function<void(Tween&)>& visit) {}

 protected:
  // Reads the start values.
  virtual void Begin() = 0;
  // Shows the state `loopTime` seconds into the current loop.
  virtual void Render(double loopTime, bool backwards) = 0;
  // Shows the end state.
  virtual void Finish() = 0;
  void SetDuration(double duration) { _duration = duration; }
  // A sequence stops its steps when it is killed or dropped.
  virtual void StopChildren(bool silently) {}
  virtual bool CanReplay() const { return true; }
  // Whether the final loop ends backwards (yoyo with an even count).
  bool EndsBackwards() const { return loopType == LoopType::Yoyo && loops > 0 && loops % 2 == 0; }

 private:
  enum class State { Waiting, Playing, Completed, Killed };
  bool BeginOnce();
  void CompleteNow();
  static void Fire(const Callback& callback);

  double _duration;
  State _state = State::Waiting;
  ObjectRef _link;
  bool _hasLink = false;
  bool _backwards = false;
};

}  // namespace engine
