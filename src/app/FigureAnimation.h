#pragma once

#include <glm/glm.hpp>

namespace engine {
class SceneObject;
}

namespace app {

// Brings the figures to life where they are drawn, without touching the
// game state: a customer bobs and sways while it walks and breathes while it
// stands; an employee nods while serving. Each figure has its own phase so
// a crowd does not move in step.
class FigureAnimation {
 public:
  static constexpr float kWalkStepsPerSecond = 1.6f;
  static constexpr float kWalkBob = 0.08f;  // world units
  static constexpr float kWalkSwayDegrees = 5.0f;
  static constexpr float kBreathScale = 0.015f;  // of the height
  static constexpr float kServeNodDegrees = 6.0f;

  // The pose to apply in the object's own space on top of its transform,
  // or identity when the object is not part of a figure.
  static glm::mat4 Pose(const engine::SceneObject& object, double time);

  static glm::mat4 WalkPose(double phaseSeconds);
  static glm::mat4 StandPose(double phaseSeconds);
  static glm::mat4 ServePose(double phaseSeconds);
};

}  // namespace app
