#pragma once

#include <glm/glm.hpp>
#include <string>

namespace engine {

// How a scene object shows: one simple solid, placed relative to the
// object. The renderer draws looks; the game logic never reads them.
struct Look {
  enum class Shape { Box, Cylinder, Sphere, Cone, Plane, Text };

  Shape shape = Shape::Box;
  glm::vec3 size{1.0f};      // full extents along x, y, z
  glm::vec3 offset{0.0f};    // centre relative to the object
  glm::vec3 rotation{0.0f};  // extra Euler degrees
  glm::vec4 color{1.0f};
  std::string text;  // for Text: the label
};

// A box the selection ray can hit, in the object's local space.
struct BoxCollider {
  glm::vec3 center{0.0f};
  glm::vec3 size{1.0f};
  bool enabled = true;
};

}  // namespace engine
