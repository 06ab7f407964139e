#pragma once

#include <string>

namespace engine {
class Engine;
class SceneObject;
}  // namespace engine

namespace economy {

// How a shop shows its level in the world: the badge on its sign reads the
// level, its fittings are those of its product's template, and a level-up
// answers at once with a short scale punch of the shop's sign and fittings
// and a burst of sparkles over it.
class ShopLevelLook {
 public:
  static constexpr const char* kBadge = "indexLabel";
  static constexpr const char* kSparkles = "FX_LevelUp";
  static constexpr float kPopSeconds = 0.4f;
  // The punch's largest growth, as a fraction of the shop's size.
  static constexpr float kPopGrowth = 0.12f;

  // Writes `level` on the badge of `shop` (nothing when it has none).
  static void ShowLevel(engine::SceneObject& shop, int level);
  // What the badge of `shop` reads; empty without a badge.
  static std::string BadgeText(const engine::SceneObject& shop);
  // Gives the standing shop the fittings of the template `path` (its new
  // product): the shop keeps its object, model, staff and queues, which
  // menus and customers hold on to. Parts the shop lacks are added; false
  // when the template is missing.
  static bool DressAs(engine::Engine& engine, engine::SceneObject& shop, const std::string& path);
  // The pop and the sparkles; a new level-up during a pop starts it again.
  static void Celebrate(engine::Engine& engine, engine::SceneObject& shop);
  // The punch's scale `t` of the way through: it grows, swings back under
  // and settles at exactly 1 at both ends.
  static float PopScale(float t);
};

}  // namespace economy
