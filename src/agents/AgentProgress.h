#pragma once

#include <glm/glm.hpp>

namespace agents {

// Watches whether a moving agent (car or customer) still gets somewhere:
// it makes progress when its position or its state changes, or when what
// it waits for makes progress (Touch). An agent that made none for
// kStuckSeconds of frame time is stuck; it is reported once in its life.
class AgentProgress {
 public:
  static constexpr double kStuckSeconds = 60.0;

  // Called once a frame with the agent's position and state; true on the
  // one frame on which the agent becomes stuck.
  bool Observe(double now, const glm::vec3& position, int state);
  // Progress made at `when` by what the agent waits for.
  void Touch(double when) { _lastProgress = when > _lastProgress ? when : _lastProgress; }
  double lastProgress() const { return _lastProgress; }
  bool reported() const { return _reported; }

 private:
  bool _started = false;
  glm::vec3 _position{0.0f};
  int _state = -1;
  double _lastProgress = 0;
  bool _reported = false;
};

}  // namespace agents
