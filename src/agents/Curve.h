#pragma once

#include <glm/glm.hpp>

namespace agents {

// A smooth turn between two consecutive nodes of a spline path: it starts
// at node `indexA`, ends at node `indexB` and bends round `pivot`, the
// corner it replaces.
struct Curve {
  int indexA = 0;
  int indexB = 0;
  glm::vec3 pivot{0.0f};
};

}  // namespace agents
