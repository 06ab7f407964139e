#pragma once

#include <glm/glm.hpp>
#include <vector>

#include "engine/Look.h"

namespace app {

// The unit solids every look is drawn from, centred on the origin and
// fitting the cube [-0.5, 0.5]^3, so a look's size is its scale. Faces are
// flat: each triangle has its own vertices with the face's normal, which
// gives the faceted toy look and needs no smoothing data.
struct MeshVertex {
  glm::vec3 position;
  glm::vec3 normal;
};

class PrimitiveMesh {
 public:
  // Round solids use this many sides; enough to read as round from above.
  // Small ones need fewer, and the software renderer's cost follows the
  // number of triangles.
  static constexpr int kRoundSides = 16;
  static constexpr int kSmallRoundSides = 8;

  // Triangles (three vertices each, counter-clockwise seen from outside
  // in a right-handed frame). Text has no mesh: it is drawn as a quad.
  static std::vector<MeshVertex> Build(engine::Look::Shape shape, int sides = kRoundSides);

  static std::vector<MeshVertex> Box();
  // Axis along y.
  static std::vector<MeshVertex> Cylinder(int sides = kRoundSides);
  static std::vector<MeshVertex> Cone(int sides = kRoundSides);
  // `sides` around, half as many bands from pole to pole.
  static std::vector<MeshVertex> Sphere(int sides = kRoundSides);
  // A square in the x-z plane facing up (+y), seen from both sides.
  static std::vector<MeshVertex> Plane();
};

}  // namespace app
