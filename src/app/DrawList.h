#pragma once

#include <array>
#include <cstdint>
#include <glm/glm.hpp>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "app/SignTexts.h"
#include "engine/Look.h"

namespace engine {
class Localization;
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
  // The meshes solids are drawn with: the five shapes, then coarser round
  // ones for small looks (fruit, heads, wheels), where detail is not seen
  // but costs the software renderer as much as on a large one.
  enum Mesh { kBox, kCylinder, kSphere, kCone, kPlane, kSmallCylinder, kSmallSphere, kSmallCone, kMeshCount };
  static constexpr int kSolidShapes = kMeshCount;
  // Round looks no larger than this (world units) use the coarse meshes.
  static constexpr float kSmallSize = 0.6f;
  // Casters smaller than this leave no shadow worth drawing.
  static constexpr float kTinyCasterSize = 0.25f;
  // How far the outline stands out of the highlighted solids, in world units.
  static constexpr float kOutlineWidth = 0.12f;
  // Solids whose top is lower than this lie flat on the ground: no shadow.
  static constexpr float kFlatHeight = 0.06f;

  struct Instance {
    glm::mat4 model;
    glm::vec4 color;
  };
  struct Text {
    std::string text;
    glm::vec3 position;   // world anchor (the centre of the line)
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
  // From now on, the words on signs (text looks) show in this table's
  // language, following its switches; none: as written.
  void TranslateSignsWith(const engine::Localization* localization) { _signs.Use(localization); }

  // From now on, solids and texts wholly outside this view are left out
  // (a shadow counts as reaching as far from its caster as it is high).
  void CullTo(const glm::mat4& viewProjection);
  void StopCulling() { _culling = false; }
  // From now on (while culling), solids and shadows wholly inside one of
  // these screen rectangles (x, y, w, h in pixels of a `screen`-sized
  // view, y down) are left out too: the interface paints them over with
  // opaque colour (UiRenderer::Occluders). Empty: none.
  void HideUnder(const std::vector<glm::vec4>& rects, glm::ivec2 screen);

  const Batches& opaque() const { return _opaque; }
  const Batches& transparent() const { return _transparent; }
  // Opaque solids that stand up from the ground and so cast a shadow on it
  // (flat floor pieces do not).
  const Batches& shadowCasters() const { return _shadowCasters; }
  // The highlighted building's solids as drawn, and grown by the rim.
  const Batches& highlighted() const { return _highlighted; }
  const Batches& outline() const { return _outline; }
  const std::vector<Text>& texts() const { return _texts; }
  // The ground plane, when it fills the whole view with nothing below it:
  // it is then left out of opaque() and drawn as the frame's clear colour,
  // which the software renderer fills for almost nothing, instead of a
  // full screen of fragments that the floors then cover again.
  const std::optional<Instance>& backdrop() const { return _backdrop; }
  size_t solidCount() const;

  // The matrix that puts a unit solid where `look` shows on an object
  // whose world matrix is `world`.
  static glm::mat4 LookMatrix(const glm::mat4& world, const engine::Look& look);
  // The mesh of a shape, coarse or not (boxes and planes have one).
  static int MeshIndex(engine::Look::Shape shape, bool small = false);
  static engine::Look::Shape MeshShape(int mesh);
  static bool IsCoarse(int mesh) { return mesh >= kSmallCylinder; }

 private:
  void Add(const glm::mat4& world, const engine::Look& look, bool highlighted);
  // Whether a unit solid placed by `model`, widened by `margin` world
  // units, can show on screen.
  bool Visible(const glm::mat4& model, float margin) const;
  bool Visible(const glm::vec3& point, float radius) const;
  // Whether a solid placed by `model`, widened by `margin`, lies wholly
  // under one of the rectangles of HideUnder.
  bool Hidden(const glm::mat4& model, float margin) const;
  void AddEffects(const engine::SceneObject& object, double time);
  void SortPlanesTopFirst();
  void FindBackdrop();
  bool FillsView(const glm::mat4& plane) const;
  void ForgetStoppedEffects();

  // When each playing effect (by its object) started, to animate it and to
  // end one-shots; a new play (a higher play count) restarts it.
  struct EffectStart {
    int playCount = 0;
    double time = 0;
    bool seen = false;
  };
  std::unordered_map<uint64_t, EffectStart> _effectStarts;

  Batches _opaque, _transparent, _shadowCasters, _highlighted, _outline;
  bool _culling = false;
  glm::mat4 _viewProjection{1.0f};
  glm::vec2 _ndcPerUnit{1.0f};
  std::vector<glm::vec4> _hidingRects;  // x0, y0, x1, y1 in normalised device coordinates
  std::vector<Text> _texts;
  SignTexts _signs;
  std::optional<Instance> _backdrop;
};

}  // namespace app
