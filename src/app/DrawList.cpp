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

float LargestExtent(const glm::mat4& model) {
  return std::max({glm::length(glm::vec3(model[0])), glm::length(glm::vec3(model[1])), glm::length(glm::vec3(model[2]))});
}

}  // namespace

int DrawList::MeshIndex(engine::Look::Shape shape, bool small) {
  using Shape = engine::Look::Shape;
  switch (shape) {
    case Shape::Cylinder:
      return small ? kSmallCylinder : kCylinder;
    case Shape::Sphere:
      return small ? kSmallSphere : kSphere;
    case Shape::Cone:
      return small ? kSmallCone : kCone;
    case Shape::Plane:
      return kPlane;
    case Shape::Box:
    case Shape::Text:
      return kBox;
  }
  return kBox;
}

engine::Look::Shape DrawList::MeshShape(int mesh) {
  using Shape = engine::Look::Shape;
  switch (mesh) {
    case kCylinder:
    case kSmallCylinder:
      return Shape::Cylinder;
    case kSphere:
    case kSmallSphere:
      return Shape::Sphere;
    case kCone:
    case kSmallCone:
      return Shape::Cone;
    case kPlane:
      return Shape::Plane;
    default:
      return Shape::Box;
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

void DrawList::Clear() {
  for (auto* batches : {&_opaque, &_transparent, &_shadowCasters, &_highlighted, &_outline}) {
    for (auto& list : *batches) list.clear();
  }
  _texts.clear();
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
    if (const auto* label = object->GetComponent<engine::TextLabel>(); label && label->enabled && !label->text.empty()) {
      if (label->color.a > kInvisibleAlpha && Visible(object->transform.position(), label->size * label->text.size())) {
        _texts.push_back({label->text, object->transform.position(), label->size, label->color});
      }
    }
    AddEffects(*object, time);
  }
  ForgetStoppedEffects();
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
    if (Visible(anchor, height * static_cast<float>(look.text.size()))) _texts.push_back({look.text, anchor, height, look.color});
    return;
  }
  const glm::mat4 model = LookMatrix(world, look);
  const float top = TopOf(model);
  if (!Visible(model, std::max(top, 0.0f))) return;  // neither it nor its shadow shows
  const float extent = LargestExtent(model);
  const int shape = MeshIndex(look.shape, extent <= kSmallSize);
  const bool opaque = look.color.a >= kOpaqueAlpha;
  if (Visible(model, 0.0f)) (opaque ? _opaque : _transparent)[shape].push_back({model, look.color});
  if (opaque && look.shape != engine::Look::Shape::Plane && extent >= kTinyCasterSize && top > kFlatHeight) {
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
