/*
 * Each Update works through a budget of distance and one of turning, waypoint by waypoint, until
 * the distance runs short or the path ends. Reached runs a waypoint's actions inside that loop, so
 * they may call SetPath or Stop while it is under way. Both go through Restart, which raises
 * _generation; Reached compares the counter before and after each action and tells Update to leave
 * the loop when it changed.
 */
#include "engine/PathFollower.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/quaternion.hpp>
#include <utility>

#include "engine/Transform.h"

namespace engine {
namespace {

// Float steps add up a little short of a waypoint; this much counts as there.
constexpr float kArrivedDistance = 1e-4f;

// Yaw 0 looks along +z and 90 along +x, so x goes first: (1, 0, 0) gives atan2(1, 0), 90 degrees.
float YawDegrees(const glm::vec3& direction) { return glm::degrees(std::atan2(direction.x, direction.z)); }

}  // namespace

void PathFollower::Restart() {
  ++_generation;
  _next = 0;
  _actions.clear();
  _onEnd = nullptr;
}

// Call this before OnWaypoint and OnEnd, as Restart drops what they registered.
void PathFollower::SetPath(std::vector<glm::vec3> waypoints) {
  Restart();
  _waypoints = std::move(waypoints);
}

void PathFollower::OnWaypoint(int index, Action action) { _actions.push_back({index, std::move(action)}); }

void PathFollower::OnEnd(Action action) { _onEnd = std::move(action); }

void PathFollower::Stop() {
  Restart();
  _waypoints.clear();
}

void PathFollower::Update(float deltaTime) {
  if (!canMove || !moving()) return;
  float stepLeft = std::max(0.0f, speed * deltaTime);
  float turnLeft = std::max(0.0f, turnSpeedDegrees * deltaTime);
  glm::vec3 position = transform().position();
  while (moving()) {
    const glm::vec3 toTarget = _waypoints[_next] - position;
    const float distance = glm::length(toTarget);
    if (distance > stepLeft + kArrivedDistance) {
      transform().SetPosition(position + toTarget * (stepLeft / distance));
      Face(toTarget, turnLeft);
      return;
    }
    stepLeft = std::max(0.0f, stepLeft - distance);
    transform().SetPosition(_waypoints[_next]);
    if (distance > 0) Face(toTarget, turnLeft);
    // _next moves on before the actions run, so a new path set by one starts at 0 and is not
    // stepped past its first waypoint.
    if (!Reached(static_cast<int>(_next++))) return;
    position = transform().position();
  }
}

bool PathFollower::Reached(int index) {
  const uint64_t generation = _generation;
  // By index, with the size read again each time, since an action may register more and move the
  // list's storage.
  for (size_t i = 0; i < _actions.size(); ++i) {
    if (_actions[i].index != index || !_actions[i].action) continue;
    // Moved out first: the action may replace the path and this list.
    Action action = std::move(_actions[i].action);
    action();
    if (_generation != generation) return false;
  }
  if (moving() || !_onEnd) return true;
  Action end = std::move(_onEnd);
  _onEnd = nullptr;
  end();
  return _generation == generation;
}

void PathFollower::Face(const glm::vec3& heading, float& turnLeftDegrees) {
  if (facing == Facing::None || (heading.x == 0 && heading.z == 0)) return;
  float yaw = YawDegrees(heading);
  if (facing == Facing::Smooth) {
    const float current = YawDegrees(transform().forward());
    // Wraps to the shorter way round: from 170 to -170 the raw -340 becomes 20.
    const float delta = std::remainder(yaw - current, 360.0f);
    const float turn = std::clamp(delta, -turnLeftDegrees, turnLeftDegrees);
    turnLeftDegrees -= std::abs(turn);
    yaw = current + turn;
  }
  transform().SetRotation(glm::angleAxis(glm::radians(yaw), glm::vec3(0, 1, 0)));
}

}  // namespace engine
