#pragma once

#include <vector>

#include <glm/glm.hpp>

#include "engine/Component.h"

namespace engine {
class Random;
}

namespace agents {

class ParkingLaneWalkway;
class ParkingSlot;

// A row of parking slots with its aisle points "IN" (where cars turn in)
// and "OUT" (where they turn out) and the walkway its customers use.
class ParkingLane : public engine::Component {
 public:
  // Collects its slots (its children, in order), initialises them with
  // global indices from `firstSlotGlobalIndex`, its walkway and its points.
  void Initialize(int firstSlotGlobalIndex);

  bool HasSlotAvailable() const { return GetSlotAvailableIndex() >= 0; }
  // The first slot not taken; -1 when all are.
  int GetSlotAvailableIndex() const;
  int SlotsCount() const { return static_cast<int>(_slots.size()); }
  int AvailableSlotsCount() const;
  int VisuallyAvailableSlotsCount() const { return AvailableSlotsCount(); }
  // Null when the index is out of range.
  ParkingSlot* GetSlot(int index) const;
  int IndexOf(const ParkingSlot* slot) const;
  bool HasSlot(const ParkingSlot* slot) const { return IndexOf(slot) >= 0; }
  const std::vector<ParkingSlot*>& Slots() const { return _slots; }

  void UseSlot(ParkingSlot* slot);
  void UseSlotByIndex(int index);
  void ReserveSlot(ParkingSlot* slot);
  void FreeSlot(ParkingSlot* slot);

  // The random picker hands out each free slot once before repeating.
  void ResetRandomGenerator();
  // Null when no slot is free.
  ParkingSlot* GetRandomAvailableSlot(engine::Random& random);

  std::vector<glm::vec3> CreatePathFromSlotToMarket(int slotIndex) const;
  std::vector<glm::vec3> CreatePathFromMarketToSlot(int slotIndex) const;
  ParkingLaneWalkway* Walkway() const { return _walkway; }

  engine::Transform* InPoint = nullptr;
  engine::Transform* OutPoint = nullptr;

 private:
  ParkingLaneWalkway* _walkway = nullptr;
  std::vector<ParkingSlot*> _slots;
  std::vector<int> _availableIndexes;
};

}  // namespace agents
