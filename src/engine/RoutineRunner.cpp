/*
 * Start runs a routine at once and keeps it only if it is left waiting. Each Tick checks the wait
 * that the awaiter stored in the routine's promise and resumes those that are ready. Stopping a
 * routine empties its slot, which destroys the coroutine frame, and the slot itself stays until
 * the end of the next Tick. So indexes hold during Tick's walk, and count() may include stopped
 * routines.
 */
#include "engine/RoutineRunner.h"

#include <algorithm>
#include <string>

#include "engine/Log.h"

namespace engine {
namespace {
// Frame time steps are floats summed in double; a wait of 0.1 s at 60 fps
// should end on the 6th frame, not the 7th because of rounding.
constexpr double kWaitTolerance = 1e-6;
}  // namespace

// The routine joins the list only after this first run, so IsRunning does not find it before its
// first wait.
RoutineRunner::Id RoutineRunner::Start(Routine routine, const SceneObject* owner) {
  if (!routine.valid()) return 0;
  Running running{_nextId++, std::move(routine), ObjectRef(owner), owner != nullptr};
  if (!Resume(running)) return 0;
  const Id id = running.id;
  _running.push_back(std::move(running));
  return id;
}

void RoutineRunner::Stop(Id id) {
  for (auto& running : _running) {
    if (running.id == id) running.routine = Routine();
  }
}

void RoutineRunner::StopAllOf(const SceneObject* owner) {
  for (auto& running : _running) {
    if (running.hasOwner && running.owner.Get() == owner) running.routine = Routine();
  }
}

void RoutineRunner::StopAll() {
  for (auto& running : _running) running.routine = Routine();
}

bool RoutineRunner::IsRunning(Id id) const {
  return std::any_of(_running.begin(), _running.end(),
                     [&](const Running& r) { return r.id == id && r.routine.valid() && !r.routine.done(); });
}

bool RoutineRunner::OwnerGone(const Running& running) const {
  // Without this flag a routine started with no owner would look like one whose owner is gone.
  if (!running.hasOwner) return false;
  SceneObject* owner = running.owner.Get();
  return !owner || !owner->activeInHierarchy();
}

void RoutineRunner::Tick(double deltaTime) {
  // Routines started during this tick wait for the next one.
  const size_t count = _running.size();
  for (size_t i = 0; i < count; ++i) {
    Running& running = _running[i];
    if (!running.routine.valid()) continue;
    // Comes before the wait is checked, so a condition that uses the owner is not called once the
    // owner is gone.
    if (OwnerGone(running)) {
      running.routine = Routine();
      continue;
    }
    auto& promise = running.routine.handle().promise();
    using Kind = Routine::promise_type::WaitKind;
    bool ready = true;
    switch (promise.waitKind) {
      case Kind::Seconds:
        // Time past the end is not carried over: a 0.05 s wait with 0.02 s frames ends on the
        // third, and the next wait starts in full.
        promise.secondsLeft -= deltaTime;
        ready = promise.secondsLeft <= kWaitTolerance;
        break;
      case Kind::Until: ready = !promise.condition || promise.condition(); break;
      case Kind::Frame:
      case Kind::None: break;
    }
    if (!ready) continue;
    // Resume may start new routines and grow the vector: work on a moved-out copy.
    Running current = std::move(_running[i]);
    const bool alive = Resume(current);
    // The index still belongs to this routine, as slots are erased only after the loop; the
    // reference taken above may dangle by now.
    _running[i] = std::move(current);
    if (!alive) _running[i].routine = Routine();
  }
  _running.erase(std::remove_if(_running.begin(), _running.end(), [](const Running& r) { return !r.routine.valid(); }),
                 _running.end());
}

bool RoutineRunner::Resume(Running& running) {
  auto handle = running.routine.handle();
  // The next co_await sets its own kind; a suspension that sets none is resumed on the next Tick.
  handle.promise().waitKind = Routine::promise_type::WaitKind::None;
  handle.resume();
  // The promise keeps an exception instead of letting it out of resume(), and the final suspend
  // keeps the frame alive so it can be read here. One failing routine thus does not end the Tick
  // for the others.
  if (handle.promise().error) {
    try {
      std::rethrow_exception(handle.promise().error);
    } catch (const std::exception& e) {
      Log::Error(std::string("A routine failed: ") + e.what());
    } catch (...) {
      Log::Error("A routine failed with an unknown error");
    }
    return false;
  }
  return !handle.done();
}

}  // namespace engine
