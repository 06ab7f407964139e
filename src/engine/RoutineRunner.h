#pragma once

#include <cstdint>
#include <vector>

#include "engine/Routine.h"
#include "engine/SceneObject.h"

namespace engine {

// Runs routines: each frame, after the components' updates, every routine
// whose wait is over is resumed once.
class RoutineRunner {
 public:
  using Id = uint64_t;

  // Runs the routine up to its first wait; returns an id for Stop, or 0
  // when the routine finished at once. With an owner, the routine stops
  // when the owner is destroyed or stops being active.
  Id Start(Routine routine, const SceneObject* owner = nullptr);
  void Stop(Id id);
  void StopAllOf(const SceneObject* owner);
  void StopAll();
  bool IsRunning(Id id) const;
  size_t count() const { return _running.size(); }

  void Tick(double deltaTime);

 private:
  struct Running {
    Id id;
    Routine routine;
    ObjectRef owner;
    bool hasOwner;
  };
  // Resumes once; false when the routine is over (finished or failed).
  static bool Resume(Running& running);
  bool OwnerGone(const Running& running) const;

  std::vector<Running> _running;
  Id _nextId = 1;
};

}  // namespace engine
