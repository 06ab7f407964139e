/*
 * Derives a queue place's first index from its position under its parent; without a parent the
 * index stays unchanged.
 */
#include "agents/ParkingQueueSlot.h"

#include <algorithm>

#include "engine/SceneObject.h"

namespace agents {

void ParkingQueueSlot::Awake() {
  const engine::Transform* parent = transform().parent();
  if (!parent) return;
  const auto& siblings = parent->children();
  // Children that are not queue places are counted too.
  Index = static_cast<int>(std::find(siblings.begin(), siblings.end(), &transform()) - siblings.begin());
}

glm::vec3 ParkingQueueSlot::Position() const { return transform().position(); }

}  // namespace agents
