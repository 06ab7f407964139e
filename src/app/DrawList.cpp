#include "app/DrawList.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>

#include "app/EffectSprites.h"
#include "app/FigureAnimation.h"
#include "engine/ParticleEffect.h"
#include "engine/Scene.h"
#include "engine/SceneObject.h"
#include "engine/TextLabel.h"

namespace app {
namespace {

// Looks more transparent than this are left out; nearly opaque ones count
// as opaque, which saves blending and sorting.
constexpr float kInvisibleAlpha = 0.01f;
constexpr float kOpaqueAlpha = 0.99f;

bool IsUnder(const engine::SceneObject& object, const engine::SceneObject* root) {
  if (!root) return false;
  for (const engine::Transform* t = &object.transform; t; t = t->parent()) {
    if (&t->gameObject() == root) return true;
  }
  return false;
}

// The highest world y of a unit solid placed by `model`.
float TopOf(const glm::mat4& model) {
  return model[3].y + 0.5f * (std::abs(model[0].y) + std::abs(model[1].y) + std::abs(model[2].y));
}

// The lowest world y of a unit solid placed by `model` (a plane is flat).
float BottomOf(const glm::mat4& model, bool plane) {
  return model[3].y - 0.5f * (std::abs(model[0].y) + (plane ? 0.0f : std::abs(model[1].y)) + std::abs(model[2].y));
}

float LargestExtent(const glm::mat4& model) {
  return std::max(
      {glm::length(glm::vec3(model[0])), glm::length(glm::vec3(model[1])), glm::length(glm::vec3(model[2]))});
}

}  // namespace

int DrawList::MeshIndex(engine::Look::Shape shape, bool small) {
  using Shape = engine::Look::Shape;
  switch (shape) {
    case Shape::Cylinder: return small ? kSmallCylinder : kCylinder;
    case Shape::Sphere: return small ? kSmallSphere : kSphere;
    case Shape::Cone: return small ? kSmallCone : kCone;
    case Shape::Plane: return kPlane;
    case Shape::Box:
    case Shape::Text: return kBox;
  }
  return kBox;
}

engine::Look::Shape DrawList::MeshShape(int mesh) {
  using Shape = engine::Look::Shape;
  switch (mesh) {
    case kCylinder:
    case kSmallCylinder: return Shape::Cylinder;
    case kSphere:
    case kSmallSphere: return Shape::Sphere;
    case kCone:
    case kSmallCone: return Shape::Cone;
    case kPlane: return Shape::Plane;
    default: return Shape::Box;
  }
}

glm::mat4 DrawList::LookMatrix(const glm::mat4& world, const engine::Look& look) {
  glm::mat4 local = glm::translate(glm::mat4(1.0f), look.offset);
  if (look.rotation != glm::vec3(0.0f)) local *= glm::mat4_cast(glm::quat(glm::radians(look.rotation)));
  return world * glm::scale(local, look.size);
}

void DrawList::CullTo(const glm::mat4& viewProjection) {
  _culling = true;
  _viewProjection = viewProjection;
  // How far one world unit can reach across the screen, per axis.
  _ndcPerUnit = {glm::length(glm::vec3(viewProjection[0][0], viewProjection[1][0], viewProjection[2][0])),
                 glm::length(glm::vec3(viewProjection[0][1], viewProjection[1][1], viewProjection[2][1]))};
}

bool DrawList::Visible(const glm::vec3& point, float radius) const {
  if (!_culling) return true;
  const glm::vec4 clip = _viewProjection * glm::vec4(point, 1.0f);
  if (clip.w <= 1e-6f) return true;  // beside a perspective camera: keep
  const glm::vec2 reach = radius * _ndcPerUnit / clip.w;
  return std::abs(clip.x / clip.w) <= 1.0f + reach.x && std::abs(clip.y / clip.w) <= 1.0f + reach.y;
}

bool DrawList::Visible(const glm::mat4& model, float margin) const {
  if (!_culling) return true;
  const float radius = 0.5f * std::sqrt(glm::dot(glm::vec3(model[0]), glm::vec3(model[0])) +
                                        glm::dot(glm::vec3(model[1]), glm::vec3(model[1])) +
                                        glm::dot(glm::vec3(model[2]), glm::vec3(model[2])));
  return Visible(glm::vec3(model[3]), radius + margin);
}

void DrawList::HideUnder(const std::vector<glm::vec4>& rects, glm::ivec2 screen) {
  _hidingRects.clear();
  if (screen.x <= 0 || screen.y <= 0) return;
  const glm::vec2 size(screen);
  for (const glm::vec4& r : rects) {
    // Pixels from the top left to device coordinates (y up).
    _hidingRects.push_back(
        {r.x / size.x * 2 - 1, 1 - (r.y + r.w) / size.y * 2, (r.x + r.z) / size.x * 2 - 1, 1 - r.y / size.y * 2});
  }
}

bool DrawList::Hidden(const glm::mat4& model, float margin) const {
  if (!_culling || _hidingRects.empty()) return false;
  const float radius = 0.5f * std::sqrt(glm::dot(glm::vec3(model[0]), glm::vec3(model[0])) +
                                        glm::dot(glm::vec3(model[1]), glm::vec3(model[1])) +
                                        glm::dot(glm::vec3(model[2]), glm::vec3(model[2])));
  const glm::vec4 clip = _viewProjection * glm::vec4(glm::vec3(model[3]), 1.0f);
  if (clip.w <= 1e-6f) return false;
  const glm::vec2 centre = glm::vec2(clip) / clip.w;
  const glm::vec2 reach = (radius + margin) * _ndcPerUnit / clip.w;
  for (const glm::vec4& r : _hidingRects) {
    if (centre.x - reach.x >= r.x && centre.x + reach.x <= r.z && centre.y - reach.y >= r.y &&
        centre.y + reach.y <= r.w) {
      return true;
    }
  }
  return false;
}

void DrawList::Clear() {
  for (auto* batches : {&_opaque, &_transparent, &_shadowCasters, &_highlighted, &_outline}) {
    for (auto& list : *batches) list.clear();
  }
  _texts.clear();
  _backdrop.reset();
}

size_t DrawList::solidCount() const {
  size_t count = 0;
  for (int i = 0; i < kSolidShapes; ++i) count += _opaque[i].size() + _transparent[i].size();
  return count;
}

void DrawList::Collect(const engine::Scene& scene, const engine::SceneObject* highlighted, double time) {
  Clear();
  for (const engine::SceneObject* object : scene.AllObjects()) {
    if (object->IsDestroyed() || !object->activeInHierarchy()) continue;
    const bool isHighlighted = IsUnder(*object, highlighted);
    if (!object->looks.empty()) {
      const glm::mat4 world = object->transform.localToWorldMatrix() * FigureAnimation::Pose(*object, time);
      for (const engine::Look& look : object->looks) Add(world, look, isHighlighted);
    }
    if (const auto* label = object->GetComponent<engine::TextLabel>();
        label && label->enabled && !label->text.empty()) {
      if (label->color.a > kInvisibleAlpha && Visible(object->transform.position(), label->size * label->text.size())) {
        _texts.push_back({label->text, object->transform.position(), label->size, label->color});
      }
    }
    AddEffects(*object, time);
  }
  ForgetStoppedEffects();
  SortPlanesTopFirst();
  FindBackdrop();
}

void DrawList::SortPlanesTopFirst() {
  // Seen from above, the higher of two floor pieces hides the lower one:
  // drawn first, it leaves the lower one's hidden pixels to the depth test,
  // which spares their shading. Planes at one height keep their order.
  auto& planes = _opaque[kPlane];
  std::stable_sort(planes.begin(), planes.end(),
                   [](const Instance& a, const Instance& b) { return a.model[3].y > b.model[3].y; });
}

bool DrawList::FillsView(const glm::mat4& plane) const {
  // An orthographic view maps the plane's (u, v) affinely onto the screen:
  // each corner of the screen must come from a point of the plane that
  // lies within the plane and within the depth range.
  const glm::mat4 toClip = _viewProjection * plane;
  const glm::vec4 origin = toClip[3], alongU = toClip[0], alongV = toClip[2];
  if (std::abs(origin.w - 1.0f) > 1e-4f || alongU.w != 0 || alongV.w != 0) return false;
  const float determinant = alongU.x * alongV.y - alongV.x * alongU.y;
  if (std::abs(determinant) < 1e-12f) return false;
  for (const glm::vec2 screen : {glm::vec2(-1, -1), glm::vec2(1, -1), glm::vec2(1, 1), glm::vec2(-1, 1)}) {
    const glm::vec2 to = screen - glm::vec2(origin);
    const float u = (to.x * alongV.y - alongV.x * to.y) / determinant;
    const float v = (alongU.x * to.y - to.x * alongU.y) / determinant;
    const float depth = origin.z + u * alongU.z + v * alongV.z;
    if (std::abs(u) > 0.5f || std::abs(v) > 0.5f || std::abs(depth) > 1.0f) return false;
  }
  return true;
}

void DrawList::FindBackdrop() {
  auto& planes = _opaque[kPlane];
  if (!_culling || planes.empty()) return;
  const Instance& lowest = planes.back();
  const glm::mat4& m = lowest.model;
  // A level plane. One flattened to no thickness is lit by the ambient
  // alone, whichever face shows; a mirrored one is left alone.
  const glm::vec3 up = glm::cross(glm::vec3(m[2]), glm::vec3(m[0]));
  const float handedness = glm::dot(glm::vec3(m[0]), glm::cross(glm::vec3(m[1]), glm::vec3(m[2])));
  const float level = 1e-4f * std::abs(up.y);
  if (handedness < 0 || up.y == 0 || std::abs(up.x) > level || std::abs(up.z) > level) return;
  if (handedness > 0) {
    // The camera must look down onto its top face.
    const glm::vec3 row0(_viewProjection[0][0], _viewProjection[1][0], _viewProjection[2][0]);
    const glm::vec3 row1(_viewProjection[0][1], _viewProjection[1][1], _viewProjection[2][1]);
    const glm::vec3 row2(_viewProjection[0][2], _viewProjection[1][2], _viewProjection[2][2]);
    glm::vec3 forward = glm::cross(row0, row1);
    if (glm::dot(row2, forward) < 0) forward = -forward;
    if (up.y < 0 || glm::dot(forward, up) >= 0) return;
  }
  if (!FillsView(m)) return;
  // Anything at or below it would show through a clear: then it is drawn.
  const float height = m[3].y;
  for (const Batches* batches : {&_opaque, &_transparent}) {
    for (int shape = 0; shape < kSolidShapes; ++shape) {
      for (const Instance& instance : (*batches)[static_cast<size_t>(shape)]) {
        if (&instance != &lowest && BottomOf(instance.model, shape == kPlane) <= height) return;
      }
    }
  }
  _backdrop = lowest;
  planes.pop_back();
}

void DrawList::AddEffects(const engine::SceneObject& object, double time) {
  const auto* effect = object.GetComponent<engine::ParticleEffect>();
  if (!effect || !effect->enabled || !effect->playing) return;
  auto [it, isNew] = _effectStarts.try_emplace(object.id(), EffectStart{effect->playCount, time, true});
  EffectStart& start = it->second;
  if (!isNew && start.playCount != effect->playCount) start = {effect->playCount, time, true};
  start.seen = true;
  const double age = time - start.time;
  if (!EffectSprites::Loops(effect->effect) && age > EffectSprites::kOneShotSeconds) return;
  EffectSprites::Emit(effect->effect, age, object.transform.position(), _opaque, _transparent);
}

void DrawList::ForgetStoppedEffects() {
  for (auto it = _effectStarts.begin(); it != _effectStarts.end();) {
    if (!it->second.seen) {
      it = _effectStarts.erase(it);
      continue;
    }
    it->second.seen = false;
    ++it;
  }
}

void DrawList::Add(const glm::mat4& world, const engine::Look& look, bool highlighted) {
  if (look.color.a <= kInvisibleAlpha) return;
  if (look.shape == engine::Look::Shape::Text) {
    if (look.text.empty()) return;
    const glm::vec3 anchor = glm::vec3(world * glm::vec4(look.offset, 1.0f));
    // The letter height follows the object's scale along y.
    const float scale = glm::length(glm::vec3(world[1]));
    const float height = look.size.y * scale;
    const std::string& text = _signs.Translate(look.text);
    if (Visible(anchor, height * static_cast<float>(text.size()))) _texts.push_back({text, anchor, height, look.color});
    return;
  }
  const glm::mat4 model = LookMatrix(world, look);
  const float top = TopOf(model);
  if (!Visible(model, std::max(top, 0.0f))) return;  // neither it nor its shadow shows
  const float extent = LargestExtent(model);
  const int shape = MeshIndex(look.shape, extent <= kSmallSize);
  const bool opaque = look.color.a >= kOpaqueAlpha;
  // Under an opaque panel neither it nor its shadow shows; the highlighted
  // building's rim reaches a little further.
  const float rim = highlighted ? 2 * kOutlineWidth : 0.0f;
  if (Visible(model, 0.0f) && !Hidden(model, rim))
    (opaque ? _opaque : _transparent)[shape].push_back({model, look.color});
  if (opaque && look.shape != engine::Look::Shape::Plane && extent >= kTinyCasterSize && top > kFlatHeight &&
      !Hidden(model, std::max(top, 0.0f))) {
    // A shadow is a soft blot: the coarse mesh does.
    _shadowCasters[MeshIndex(look.shape, true)].push_back({model, look.color});
  }
  if (!highlighted) return;
  // Slightly larger copies drawn only outside the building's own outline
  // rim it.
  _highlighted[shape].push_back({model, look.color});
  engine::Look grown = look;
  const glm::vec3 worldScale(glm::length(glm::vec3(world[0])), glm::length(glm::vec3(world[1])),
                             glm::length(glm::vec3(world[2])));
  grown.size += 2.0f * kOutlineWidth / glm::max(worldScale, glm::vec3(1e-4f));
  _outline[shape].push_back({LookMatrix(world, grown), glm::vec4(1.0f)});
}

}  // namespace app
