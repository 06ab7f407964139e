/*
 * Builds the walking routes between a slot and the market by joining two lists: the walk points of
 * the lane's slots and the walkway's own children. Initialize must come first, since it stores the
 * lane and the points that the path builders read. For the same slot, the two routes are each
 * other's reverse.
 */
#include "agents/ParkingLaneWalkway.h"

#include <algorithm>

#include "agents/ParkingLane.h"
#include "agents/ParkingSlot.h"
#include "engine/Log.h"
#include "engine/SceneObject.h"

namespace agents {

// Customers walk over points 0, 1 and 2 of their lane's walkway.
constexpr size_t kPointsCustomersUse = 3;

void ParkingLaneWalkway::Initialize(ParkingLane& lane) {
  Lane = &lane;
  _walkwayPath.assign(transform().children().begin(), transform().children().end());
  // A short walkway is only logged; the paths are still built from the points there are.
  if (_walkwayPath.size() < kPointsCustomersUse) {
    engine::Log::Error("Walkway of parking lane \"" + lane.gameObject().name + "\" has " +
                       std::to_string(_walkwayPath.size()) + " points; it needs at least 3. Fix the parking template.");
  }
}

glm::vec3 ParkingLaneWalkway::GetSlotWalkPoint(int slotIndex) const {
  const ParkingSlot* slot = Lane ? Lane->GetSlot(slotIndex) : nullptr;
  return slot && slot->WalkPoint ? slot->WalkPoint->position() : transform().position();
}

glm::vec3 ParkingLaneWalkway::PointPosition(int index) const {
  if (_walkwayPath.empty()) return transform().position();
  // Negative indices are raised to 0 before the cast, which would turn them into huge values. With
  // 3 points, -1 gives point 0 and 7 gives point 2.
  const size_t clamped = std::min(static_cast<size_t>(std::max(index, 0)), _walkwayPath.size() - 1);
  return _walkwayPath[clamped]->position();
}

std::vector<glm::vec3> ParkingLaneWalkway::CreatePathToWalkFromSlotToMarket(int slotIndex) const {
  std::vector<glm::vec3> path;
  // Slot 2 with a three-point walkway gives walk points 2, 1, 0, then walkway points 2, 1, 0.
  for (int i = slotIndex; i >= 0; --i) path.push_back(GetSlotWalkPoint(i));
  for (auto it = _walkwayPath.rbegin(); it != _walkwayPath.rend(); ++it) path.push_back((*it)->position());
  return path;
}

std::vector<glm::vec3> ParkingLaneWalkway::CreatePathToWalkFromMarketToSlot(int slotIndex) const {
  std::vector<glm::vec3> path;
  for (const engine::Transform* point : _walkwayPath) path.push_back(point->position());
  for (int i = 0; i <= slotIndex; ++i) path.push_back(GetSlotWalkPoint(i));
  return path;
}

}  // namespace agents
