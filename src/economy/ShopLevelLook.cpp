#include "economy/ShopLevelLook.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/constants.hpp>
#include <vector>

#include "engine/Engine.h"
#include "engine/ParticleEffect.h"
#include "engine/SceneObject.h"
#include "engine/TweenManager.h"

namespace economy {
namespace {

// The parts that pop: what the shop looks like, not where its people stand,
// so queue places and stands keep their places while it plays.
constexpr const char* kPoppingParts[] = {"sign",    ShopLevelLook::kBadge, "shelves",
                                         "counter", "side_shelf_left",     "side_shelf_right"};

engine::Look* TextLook(engine::SceneObject& object) {
  for (engine::Look& look : object.looks) {
    if (look.shape == engine::Look::Shape::Text) return &look;
  }
  return nullptr;
}

}  // namespace

void ShopLevelLook::ShowLevel(engine::SceneObject& shop, int level) {
  engine::Transform* badge = shop.transform.Find(kBadge);
  if (!badge) return;
  if (engine::Look* text = TextLook(badge->gameObject())) text->text = std::to_string(level);
}

std::string ShopLevelLook::BadgeText(const engine::SceneObject& shop) {
  const engine::Transform* badge = shop.transform.Find(kBadge);
  if (!badge) return {};
  for (const engine::Look& look : badge->gameObject().looks) {
    if (look.shape == engine::Look::Shape::Text) return look.text;
  }
  return {};
}

float ShopLevelLook::PopScale(float t) {
  const float clamped = std::clamp(t, 0.0f, 1.0f);
  return 1.0f + kPopGrowth * (1.0f - clamped) * std::sin(3.0f * glm::pi<float>() * clamped);
}

void ShopLevelLook::Celebrate(engine::Engine& engine, engine::SceneObject& shop) {
  std::vector<engine::Transform*> parts;
  for (const char* name : kPoppingParts) {
    if (engine::Transform* part = shop.transform.Find(name)) parts.push_back(part);
  }
  engine.tweens().KillByTarget(&shop);
  for (engine::Transform* part : parts) part->SetLocalScale(glm::vec3(1.0f));
  engine.tweens()
      .Value(0.0f, 1.0f, kPopSeconds,
             [parts](float t) {
               for (engine::Transform* part : parts) part->SetLocalScale(glm::vec3(PopScale(t)));
             })
      .SetEase(engine::Ease::Linear)
      .SetTarget(&shop)
      .SetLink(shop);
  if (engine::Transform* sparkles = shop.transform.Find(kSparkles)) {
    if (auto* effect = sparkles->gameObject().GetComponent<engine::ParticleEffect>()) effect->Play();
  }
}

}  // namespace economy
