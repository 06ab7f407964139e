#pragma once

#include <string>
#include <vector>

#include "engine/Component.h"

namespace core {
class GeneratorStaticModel;
}

namespace agents {

class ParkingQueueSlot;

// The parking lot: its lanes, slots and queue places, and its economy
// values from the "PARKING" catalogue record.
class ParkingVisualModel : public engine::Component {
 public:
  // Seconds between two cars.
  float _timeToProduce() const;
  float CurrentResearchLevelBonus() const;
  int MaxResearchLevel() const;
  bool CanLevelUpResearch() const { return researchLevel < MaxResearchLevel(); }
  float ResearchLevelsProgress() const;
  double NextLevelResearchCost() const;
  double GetCostForUpgrade() const;
  int GetParkingVisualLevel() const { return level; }

  // True when the last queue place is in use; otherwise true only when no
  // queue place is free.
  bool QueueFull() const;
  int FindQueueSlotIndex() const;

  std::string id;
  int level = 0;
  int researchLevel = 0;
  const core::GeneratorStaticModel* _dataModel = nullptr;
  std::vector<ParkingQueueSlot*> QueueSlots;
};

}  // namespace agents
