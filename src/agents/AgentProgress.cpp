/*
 * Times how long an agent has stood still since its last accepted step.
 */
#include "agents/AgentProgress.h"

namespace agents {

// Below this a step is rounding, not movement.
constexpr float kMovedDistance = 1e-4f;

bool AgentProgress::Observe(double now, const glm::vec3& position, int state) {
  const glm::vec3 step = position - _position;
  // The step is measured from the last accepted position, so slow drift adds up until it counts.
  if (!_started || state != _state || glm::dot(step, step) > kMovedDistance * kMovedDistance) {
    _started = true;
    _position = position;
    _state = state;
    _lastProgress = now;
    return false;
  }
  if (_reported || now - _lastProgress < kStuckSeconds) return false;
  _reported = true;
  return true;
}

}  // namespace agents
