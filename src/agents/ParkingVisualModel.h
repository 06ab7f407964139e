#pragma once

#include <string>
#include <vector>

#include "economy/ParkingLot.h"
#include "engine/Component.h"

namespace core {
class GeneratorStaticModel;
struct GeneratorSaveModel;
}  // namespace core

namespace engine {
class SceneObject;
}

namespace agents {

class ParkingLane;
class ParkingQueueSlot;
class ParkingSlot;
class ParkingUndergroundLane;

// The parking lot: its lanes, slots and queue places and the points cars
// drive along, found when it is initialised; the display of free slots; and
// its economy values from the "PARKING" catalogue record.
class ParkingVisualModel : public engine::Component, public economy::ParkingLot {
 public:
  // Stores the record and the saved levels, collects the lot's parts from
  // its children and refreshes the display.
  void Init(const core::GeneratorSaveModel& saveModel, const core::GeneratorStaticModel& data);
  void Init(int savedLevel, int savedResearchLevel, const core::GeneratorStaticModel& data);

  // Seconds between two cars.
  float _timeToProduce() const;
  // Cars a minute the lot lets in; none without its record.
  double CarsPerMinute() const;
  float CurrentResearchLevelBonus() const;
  engine::SceneObject& LotObject() override { return gameObject(); }
  int MaxResearchLevel() const override;
  bool CanLevelUpResearch() const { return researchLevel < MaxResearchLevel(); }
  float ResearchLevelsProgress() const;
  double NextLevelResearchCost() const override;
  double GetCostForUpgrade() const override;
  int GetParkingVisualLevel() const { return level; }
  std::string ResearchNameKey() const;
  std::string ResearchDescriptionKey() const;
  std::string ResearchIconName() const;
  std::string ResearchBonusIconName() const;
  std::string ResearchMissingBuildingKey() const;
  std::string IconName() const { return "icon_parking"; }

  int GetTotalParkingSlots() const;
  int TotalSlotsCount() const { return GetTotalParkingSlots(); }
  int GetAvailableSlots() const;
  int AvailableSlotsCount() const { return GetAvailableSlots(); }
  bool HasAvailableSlot() const { return GetAvailableSlots() > 0; }
  float OccupancyRate() const;
  // Slots in which no car stands (a car backing out no longer counts).
  int CountSlotsWithoutCar() const override;
  // The slot of a lane and index, or null.
  ParkingSlot* GetSlot(int laneIndex, int slotIndex) const;
  ParkingLane* GetLane(int laneIndex) const;

  // True when the last queue place is in use; otherwise true only when no
  // queue place is free.
  bool QueueFull() const;
  int FindQueueSlotIndex() const;
  int CountQueueSlotsInUse() const;
  // The place behind the last one in use (0 when none is): a car still
  // driving to its place leaves a free place ahead of it for a while.
  int PlaceBehindLastInUse() const;
  void FreeAllQueueSlots();

  // Shows the number of slots in which no car stands.
  void UsageDisplayRefresh() override;
  // What the display shows now.
  std::string UsageDisplayText() const;

  engine::Transform* CarSpawnPoint = nullptr;
  std::vector<engine::Transform*> EntryPath;
  std::vector<engine::Transform*> ExitPath;
  engine::Transform* VipPoint = nullptr;
  engine::Transform* CarDespawnPoint = nullptr;
  engine::Transform* BusPoint = nullptr;
  engine::Transform* OnFootEntryPathContainer = nullptr;
  engine::Transform* OnFootExitPathContainers = nullptr;
  engine::Transform* VipClientPoint = nullptr;
  const core::GeneratorStaticModel* _dataModel = nullptr;
  engine::SceneObject* UsageDisplayer = nullptr;
  std::vector<ParkingLane*> Lanes;
  std::vector<ParkingQueueSlot*> QueueSlots;
  ParkingUndergroundLane* UndergroundParking = nullptr;

 private:
  void CollectParts();
  engine::Transform* Point(const char* name, bool required) const;
  std::vector<engine::Transform*> PathPoints(const char* containerName) const;
};

}  // namespace agents
