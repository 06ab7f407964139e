/*
 * Searches the building for its named points once, in Init, and keeps pointers to them. Zones go
 * into a map by zone id, which GetZoneTransform reads; the other points go into public fields.
 * After Init only exit is certain to be set: the other single points may be null and the marker
 * lists empty, so their users have to check.
 */
#include "agents/MarketVisualModel.h"

#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "engine/Transform.h"

namespace agents {
namespace {

// The second name is written out because it does not always follow from the id: JEWEL goes with
// "zone_jewels".
struct ZoneAnchor {
  const char* zoneId;
  const char* fieldName;
};

// In the order the map is filled.
constexpr ZoneAnchor kAnchors[] = {
    {"BAKERY", "zone_bakery"},
    {"FRUIT", "zone_fruit"},
    {"MEAT", "zone_meat"},
    {"FISH", "zone_fish"},
    {"CLOTHING", "zone_clothing"},
    {"FRAGANCE", "zone_fragance"},
    {"ELECTRONICS", "zone_electronics"},
    {"SMARTPHONE", "zone_smartphone"},
    {"JEWEL", "zone_jewels"},
    {"CARS", "zone_cars"},
    {"HOUSE", "zone_house"},
    {"CHECKOUT1", "zone_checkout1"},
    {"CHECKOUT2", "zone_checkout2"},
    {"CHECKOUT3", "zone_checkout3"},
    {"CHECKOUT4", "zone_checkout4"},
    {"CHECKOUT5", "zone_checkout5"},
    {"CHECKOUT6", "zone_checkout6"},
    {"CHECKOUT7", "zone_checkout7"},
    {"CHECKOUT8", "zone_checkout8"},
    {"CHECKOUT9", "zone_checkout9"},
    {"CHECKOUT10", "zone_checkout10"},
};

}  // namespace

void MarketVisualModel::Init() {
  // A repeated Init must not keep anchors that the search no longer finds.
  zone2Transform.clear();
  for (const auto& anchor : kAnchors) {
    engine::Transform* found = transform().FindDeep(anchor.zoneId);
    if (!found) found = transform().FindDeep(anchor.fieldName);
    // The key is the zone id whichever name matched, so callers need not know which one the
    // building uses.
    if (found) zone2Transform.Set(anchor.zoneId, found);
  }
  exit = transform().FindDeep("exit");
  if (!exit) {
    engine::Log::Error("Market building \"" + gameObject().name +
                       "\" has no \"exit\" point; customers use the "
                       "building's origin. Fix the building template.");
    exit = &transform();
  }
  waitZone = transform().FindDeep("waitZone");
  checkoutWaitZone = transform().FindDeep("checkoutWaitZone");
  pointsVIPGems = Children("pointsVIPGems");
  pointsVIPShops = Children("pointsVIPShops");
  generalManager = transform().FindDeep("generalManager");
}

// Takes the direct children only, in their order under the container; a missing container gives an
// empty list.
std::vector<engine::Transform*> MarketVisualModel::Children(const char* containerName) const {
  const engine::Transform* container = transform().FindDeep(containerName);
  if (!container) return {};
  return {container->children().begin(), container->children().end()};
}

engine::Transform* MarketVisualModel::GetZoneTransform(const std::string& zoneId) const {
  engine::Transform* const* found = zone2Transform.Find(zoneId);
  return found ? *found : nullptr;
}

}  // namespace agents
