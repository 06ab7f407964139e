#pragma once

#include <string>
#include <vector>

#include "core/InsertionOrderedMap.h"
#include "engine/Component.h"

namespace agents {

// The market building: where each zone stands in it, the entrance and exit
// point customers walk to and from, and a few marker points.
class MarketVisualModel : public engine::Component {
 public:
  // Finds the building's points. A zone's anchor is the descendant named
  // by its zone id ("FRUIT", "CHECKOUT1") or, failing that, "zone_" and its
  // name ("zone_fruit", "zone_checkout1"); zones without one are left out.
  void Init();

  // The anchor of a zone id, or null when the building has none.
  engine::Transform* GetZoneTransform(const std::string& zoneId) const;
  int GetMaxCashiers() const { return 0; }

  engine::Transform* exit = nullptr;
  engine::Transform* waitZone = nullptr;
  engine::Transform* checkoutWaitZone = nullptr;
  std::vector<engine::Transform*> pointsVIPGems;
  std::vector<engine::Transform*> pointsVIPShops;
  engine::Transform* generalManager = nullptr;
  core::InsertionOrderedMap<engine::Transform*> zone2Transform;

 private:
  std::vector<engine::Transform*> Children(const char* containerName) const;
};

}  // namespace agents
