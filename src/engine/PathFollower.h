#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include <glm/glm.hpp>

#include "engine/Component.h"

namespace engine {

// Moves its object along a list of world waypoints at `speed` units a
// second, with the frame's time step, turning it (about the vertical axis)
// to face where it goes. It starts towards waypoint 0 (usually where the
// object already stands, reached at once) and goes on in order; distance
// left over in a frame carries on to the next waypoint. Actions registered
// on a waypoint index fire once, when that waypoint is reached, then the
// end action after the last one. An action may set a new path or stop the
// follower; the old path is then dropped at once.
class PathFollower : public Component {
 public:
  enum class Facing { None, Instant, Smooth };
  using Action = std::function<void()>;

  float speed = 1.0f;
  // Off: holds still, keeping its path and actions (Pause/Resume).
  bool canMove = true;
  Facing facing = Facing::Instant;
  // For Facing::Smooth.
  float turnSpeedDegrees = 540.0f;

  // Follows these waypoints from the first; the previous path and its
  // actions are forgotten.
  void SetPath(std::vector<glm::vec3> waypoints);
  // Fires once when waypoint `index` is reached (several may share an index).
  void OnWaypoint(int index, Action action);
  void OnEnd(Action action);
  // Forgets the path and its actions; nothing fires.
  void Stop();
  void Pause() { canMove = false; }
  void Resume() { canMove = true; }

  // Has a path it has not finished.
  bool moving() const { return _next < _waypoints.size(); }
  // The waypoint it heads for; the waypoint count once done.
  int nextWaypointIndex() const { return static_cast<int>(_next); }
  const std::vector<glm::vec3>& waypoints() const { return _waypoints; }

  void Update(float deltaTime) override;

 private:
  struct WaypointAction {
    int index;
    Action action;
  };
  // false when an action replaced or stopped the path.
  bool Reached(int index);
  void Face(const glm::vec3& heading, float& turnLeftDegrees);
  void Restart();

  std::vector<glm::vec3> _waypoints;
  size_t _next = 0;
  std::vector<WaypointAction> _actions;
  Action _onEnd;
  uint64_t _generation = 0;
};

}  // namespace engine
