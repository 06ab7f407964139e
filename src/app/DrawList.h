#pragma once

#include <array>
#include <cstdint>
#include <glm/glm.hpp>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/Look.h"

namespace engine {
class Scene;
class SceneObject;
}  // namespace engine

namespace app {

// What one frame draws, gathered from the scene without touching the GPU:
// the solids grouped by shape (so each shape is one instanced draw), the
// see-through ones apart (drawn last, blended), the outline of the
// highlighted building, and the texts in the world.
class DrawList {
 public:
  static constexpr int kSolidShapes = 5;  // Box, Cylinder, Sphere, Cone, Plane
  // How far the outline stands out of the highlighted solids, in world units.
  static constexpr float kOutlineWidth = 0.12f;

  struct Instance {
    glm::mat4 model;
    glm::vec4 color;
  };
  struct Text {
    std::string text;
    glm::vec3 position;  // world anchor (the centre of the line)
    float height = 0.5f;  // letter height in world units
    glm::vec4 color{1.0f};
  };
  using Batches = std::array<std::vector<Instance>, kSolidShapes>;

  // Gathers the looks, text labels and playing particle effects of every
  // live object that is active in the hierarchy. Looks under `highlighted`
  // also get an outline. `time` (seconds, never going back) animates the
  // effects.
  void Collect(const engine::Scene& scene, const engine::SceneObject* highlighted, double time = 0);
  void Clear();

  const Batches& opaque() const { return _opaque; }
  const Batches& transparent() const { return _transparent; }
  // The highlighted building's solids as drawn, and grown by the rim.
  const Batches& highlighted() const { return _highlighted; }
  const Batches& outline() const { return _outline; }
  const std::vector<Text>& texts() const { return _texts; }
  size_t solidCount() const;

  // The matrix that puts a unit solid where `look` shows on an object
  // whose world matrix is `world`.
  static glm::mat4 LookMatrix(const glm::mat4& world, const engine::Look& look);
  static int ShapeIndex(engine::Look::Shape shape) { return static_cast<int>(shape); }

 private:
  void Add(const glm::mat4& world, const engine::Look& look, bool highlighted);
  void AddEffects(const engine::SceneObject& object, double time);
  void ForgetStoppedEffects();

  // When each playing effect (by its object) started, to animate it and to
  // end one-shots; a new play (a higher play count) restarts it.
  struct EffectStart {
    int playCount = 0;
    double time = 0;
    bool seen = false;
  };
  std::unordered_map<uint64_t, EffectStart> _effectStarts;

  Batches _opaque, _transparent, _highlighted, _outline;
  std::vector<Text> _texts;
};

}  // namespace app
