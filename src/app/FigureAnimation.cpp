/*
 * Turns the time and a figure's state into a matrix, keeping nothing between calls. Pose climbs
 * from the drawn object to the agent that owns it, shifts the time by that agent's own offset and
 * picks one of three sine-driven poses.
 */
#include "app/FigureAnimation.h"

#include <cmath>
#include <glm/gtc/matrix_transform.hpp>

#include "agents/PeopleController.h"
#include "economy/EmployeeController.h"
#include "engine/SceneObject.h"

namespace app {
namespace {

constexpr double kTwoPi = 6.283185307179586;
// Figures are a look object under a mesh object under the agent: look two
// levels up at most.
constexpr int kFigureDepth = 2;

// A stable offset per figure, from its id, so neighbours are out of step.
double PhaseOffset(const engine::SceneObject& agent) {
  // Id 1 gives 2654435761 % 1000 = 761, so 0.761 s; id 2 gives 0.522 s. The result stays below one
  // second.
  return static_cast<double>((agent.id() * 2654435761ull) % 1000ull) / 1000.0;
}

}  // namespace

// The bob takes the sine's absolute value, so the figure rises twice per sway cycle, once for each
// side it leans to.
glm::mat4 FigureAnimation::WalkPose(double phaseSeconds) {
  const double step = phaseSeconds * kWalkStepsPerSecond * kTwoPi;
  const float bob = kWalkBob * static_cast<float>(std::fabs(std::sin(step)));
  const float sway = glm::radians(kWalkSwayDegrees) * static_cast<float>(std::sin(step));
  return glm::rotate(glm::translate(glm::mat4(1.0f), glm::vec3(0, bob, 0)), sway, glm::vec3(0, 0, 1));
}

// One breath takes 2.5 s (0.4 a second) and scales the height between 0.985 and 1.015; points at y
// = 0 stay put.
glm::mat4 FigureAnimation::StandPose(double phaseSeconds) {
  const float breath = 1.0f + kBreathScale * static_cast<float>(std::sin(phaseSeconds * kTwoPi * 0.4));
  return glm::scale(glm::mat4(1.0f), glm::vec3(1.0f, breath, 1.0f));
}

glm::mat4 FigureAnimation::ServePose(double phaseSeconds) {
  const float nod = glm::radians(kServeNodDegrees) * static_cast<float>(std::sin(phaseSeconds * kTwoPi * 1.2));
  return glm::rotate(glm::mat4(1.0f), nod, glm::vec3(1, 0, 0));
}

glm::mat4 FigureAnimation::Pose(const engine::SceneObject& object, double time) {
  const engine::Transform* t = &object.transform;
  // Depth 0 is the object itself, so three objects are looked at, fewer when the parents run out.
  for (int depth = 0; t && depth <= kFigureDepth; ++depth, t = t->parent()) {
    const engine::SceneObject& agent = t->gameObject();
    const double phase = time + PhaseOffset(agent);
    if (const auto* people = agent.GetComponent<agents::PeopleController>()) {
      return people->IsWalking() ? WalkPose(phase) : StandPose(phase);
    }
    if (const auto* employee = agent.GetComponent<economy::EmployeeController>()) {
      if (employee->phase == economy::EmployeeController::ePhase::PRODUCING) return ServePose(phase);
      return StandPose(phase);
    }
  }
  return glm::mat4(1.0f);
}

}  // namespace app
