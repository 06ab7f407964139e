/*
 * Shows a shop's level and product by editing the shop's own scene object in place. Parts are
 * found by name under the shop's transform, so a standing shop and a template match up through
 * part names alone. DressAs brings the fittings in line with a template, ShowLevel writes the
 * badge text and Celebrate plays the pop and the sparkles. DressAs can replace the badge's looks,
 * text included, so ShowLevel has to run after it.
 */
#include "economy/ShopLevelLook.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/constants.hpp>
#include <vector>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/ParticleEffect.h"
#include "engine/Resources.h"
#include "engine/Scene.h"
#include "engine/SceneObject.h"
#include "engine/TemplateNode.h"
#include "engine/TweenManager.h"

namespace economy {
namespace {

// The parts that pop: what the shop looks like, not where its people stand,
// so queue places and stands keep their places while it plays.
constexpr const char* kPoppingParts[] = {"sign",    ShopLevelLook::kBadge, "shelves",
                                         "counter", "side_shelf_left",     "side_shelf_right"};

// The pointer leads into `object.looks`, so it must not be kept across a change of that list such
// as DressAs makes.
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

bool ShopLevelLook::DressAs(engine::Engine& engine, engine::SceneObject& shop, const std::string& path) {
  // Loaded before anything is touched, so a missing template leaves the shop exactly as it was.
  const engine::TemplateNode* dressed = engine.resources().LoadTemplate(path);
  if (!dressed) {
    engine::Log::Warning("Shop \"" + shop.name + "\" keeps its look: its product's template \"" + path +
                         "\" is missing (" + engine.resources().lastError() + ")");
    return false;
  }
  for (const engine::TemplateNode& part : dressed->children) {
    engine::Transform* live = shop.transform.Find(part.name);
    if (!live) {
      engine.scene().Instantiate(part, &shop.transform);
      continue;
    }
    // Each part the shop already has moves to its template place, stands and queue heads included;
    // rotation and scale stay as they are. Parts that only the shop has are not visited and
    // remain.
    live->SetLocalPosition(part.position);
    // Stands, queue heads and effects carry components or figures of their
    // own: only plain fittings change their looks.
    const bool fitting = part.include.empty() && part.children.empty() && !part.props.contains("role") &&
                         !part.props.contains("components");
    if (!fitting) continue;
    live->gameObject().looks = part.looks;
    live->gameObject().collider = part.collider;
    live->gameObject().props = part.props;
  }
  shop.templatePath = path;
  // The template's product wins, then the one the shop already has, then 0.
  shop.props["product"] = dressed->props.value("product", shop.props.value("product", 0));
  return true;
}

float ShopLevelLook::PopScale(float t) {
  const float clamped = std::clamp(t, 0.0f, 1.0f);
  // One and a half sine waves under a fading factor: t = 1/6 gives 1 + 0.12 × 5/6 = 1.10, t = 1/2
  // gives 0.94 and t = 5/6 gives 1.02. At t = 1 the factor is 0, which makes the end exact
  // whatever the sine rounds to.
  return 1.0f + kPopGrowth * (1.0f - clamped) * std::sin(3.0f * glm::pi<float>() * clamped);
}

void ShopLevelLook::Celebrate(engine::Engine& engine, engine::SceneObject& shop) {
  std::vector<engine::Transform*> parts;
  for (const char* name : kPoppingParts) {
    if (engine::Transform* part = shop.transform.Find(name)) parts.push_back(part);
  }
  // The old pop must go first, or two tweens would write the same scales. It may have stopped in
  // mid-swing, hence the reset to 1 below, which is also the size the parts are taken to have at
  // rest.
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
