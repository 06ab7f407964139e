#pragma once

#include <vector>

#include <glm/glm.hpp>

#include "engine/Component.h"

namespace agents {

class ParkingLane;

// The footpath of a lane: its children in order, point 0 being the end
// nearest the market.
class ParkingLaneWalkway : public engine::Component {
 public:
  void Initialize(ParkingLane& lane);

  // The position of the lane's slot i "WalkPoint".
  glm::vec3 GetSlotWalkPoint(int slotIndex) const;
  // Walk points of slots i, i-1 .. 0, then the walkway from last to first.
  std::vector<glm::vec3> CreatePathToWalkFromSlotToMarket(int slotIndex) const;
  // The walkway from first to last, then walk points of slots 0 .. i.
  std::vector<glm::vec3> CreatePathToWalkFromMarketToSlot(int slotIndex) const;
  const std::vector<engine::Transform*>& GetWalkway() const { return _walkwayPath; }
  // Point i's position; the last point for an index past the end.
  glm::vec3 PointPosition(int index) const;

  ParkingLane* Lane = nullptr;

 private:
  std::vector<engine::Transform*> _walkwayPath;
};

}  // namespace agents
