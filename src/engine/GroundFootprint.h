#pragma once

#include <optional>
#include <vector>

#include <glm/glm.hpp>

namespace engine {

class SceneObject;

// The shadow of a box on the ground plane: a convex polygon in world (x, z),
// corners counter-clockwise seen from above.
class GroundFootprint {
 public:
  // The box collider of the object, else its first box or plane look, taken
  // to the world and projected on x, z; none when it has neither.
  static std::optional<GroundFootprint> Of(const SceneObject& object);
  // A box given in the space of `localToWorld`.
  static GroundFootprint OfBox(const glm::mat4& localToWorld, const glm::vec3& center, const glm::vec3& size);

  bool Contains(const glm::vec2& point) const;
  // Whether the polygon and the rectangle share more than an edge.
  bool Overlaps(const glm::vec2& rectMin, const glm::vec2& rectMax) const;

  const glm::vec2& min() const { return _min; }
  const glm::vec2& max() const { return _max; }
  const std::vector<glm::vec2>& corners() const { return _corners; }

 private:
  explicit GroundFootprint(std::vector<glm::vec2> corners);

  std::vector<glm::vec2> _corners;
  glm::vec2 _min{0.0f};
  glm::vec2 _max{0.0f};
};

}  // namespace engine
