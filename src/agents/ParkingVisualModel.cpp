/*
 * Ties a lot's scene parts to its catalogue record. Init stores the record and levels, then finds
 * points, lanes and queue places, and the other methods work from what it found. Occupancy lives
 * in the slots and queue places themselves, so counts are worked out anew on each call and can't
 * go stale. Prices come from the record's lists at the current level. The display is different: it
 * keeps its old number until UsageDisplayRefresh runs again.
 */
#include "agents/ParkingVisualModel.h"

#include <algorithm>
#include <cctype>
#include <limits>

#include "agents/ParkingLane.h"
#include "agents/ParkingQueueSlot.h"
#include "agents/ParkingSlot.h"
#include "agents/ParkingUndergroundLane.h"
#include "core/GeneratorSaveModel.h"
#include "core/GeneratorStaticModel.h"
#include "engine/AsciiCase.h"
#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "engine/TextLabel.h"

namespace agents {
namespace {}  // namespace

void ParkingVisualModel::Init(const core::GeneratorSaveModel& saveModel, const core::GeneratorStaticModel& data) {
  Init(saveModel.level, saveModel.researchLevel, data);
}

void ParkingVisualModel::Init(int savedLevel, int savedResearchLevel, const core::GeneratorStaticModel& data) {
  // Only the address is kept, so `data` must outlive this model.
  _dataModel = &data;
  level = savedLevel;
  id = data.id;
  researchLevel = savedResearchLevel;
  // The parts must be collected before the refresh, which needs both the display object and the
  // lanes' slots.
  CollectParts();
  UsageDisplayRefresh();
}

engine::Transform* ParkingVisualModel::Point(const char* name, bool required) const {
  engine::Transform* found = transform().FindDeep(name);
  // An optional point that is missing comes back as null without a log entry, so its users have to
  // test it. A required one is non-null either way.
  if (!found && required) {
    engine::Log::Error(std::string("Parking template \"") + gameObject().name + "\" has no point \"" + name +
                       "\"; the lot's own position stands in. Fix the parking template.");
    return &transform();
  }
  return found;
}

std::vector<engine::Transform*> ParkingVisualModel::PathPoints(const char* containerName) const {
  const engine::Transform* container = Point(containerName, false);
  std::vector<engine::Transform*> points;
  if (container) points.assign(container->children().begin(), container->children().end());
  // Callers can rely on at least two entries. A container with one child keeps it first and gets
  // the lot's transform as the second; one with more than two children keeps them all.
  if (points.size() < 2) {
    engine::Log::Error(std::string("Parking template \"") + gameObject().name + "\": \"" + containerName +
                       "\" needs two points; the lot's own position stands in. Fix the parking template.");
    while (points.size() < 2) points.push_back(&transform());
  }
  return points;
}

void ParkingVisualModel::CollectParts() {
  CarSpawnPoint = Point("CarSpawnPoint", true);
  CarDespawnPoint = Point("CarDespawnPoint", false);
  EntryPath = PathPoints("EntryPath");
  ExitPath = PathPoints("ExitPath");
  VipPoint = Point("VipPoint", true);
  VipClientPoint = Point("VipClientPoint", false);
  BusPoint = Point("BusPoint", false);
  OnFootEntryPathContainer = Point("OnFootEntryPathContainer", false);
  OnFootExitPathContainers = Point("OnFootExitPathContainers", false);
  engine::Transform* display = Point("UsageDisplayer", false);
  UsageDisplayer = display ? &display->gameObject() : nullptr;

  Lanes = gameObject().GetComponentsInChildren<ParkingLane>();
  int firstGlobalIndex = 0;
  for (ParkingLane* lane : Lanes) {
    // Initialize fills the lane's slot list, so it has to run before SlotsCount is added. Lanes of
    // 4 and 6 slots start at 0 and 4, and a third would start at 10.
    lane->Initialize(firstGlobalIndex);
    firstGlobalIndex += lane->SlotsCount();
  }
  QueueSlots = gameObject().GetComponentsInChildren<ParkingQueueSlot>();
  // This replaces the sibling index set in Awake, so that Index matches the position in QueueSlots
  // even if the places have other siblings or different parents.
  for (size_t i = 0; i < QueueSlots.size(); ++i) QueueSlots[i]->Index = static_cast<int>(i);
  if (QueueSlots.empty()) {
    engine::Log::Error("Parking template \"" + gameObject().name +
                       "\" has no queue places; no car can come. "
                       "Fix the parking template.");
  }
  UndergroundParking = gameObject().GetComponentInChildren<ParkingUndergroundLane>();
  engine::Log::Info(UndergroundParking ? "Parking Underground parking found" : "Parking Underground parking not found");
}

float ParkingVisualModel::CurrentResearchLevelBonus() const {
  if (researchLevel <= 0 || !_dataModel || _dataModel->salaryBonus.empty()) return 0;
  // The bonus grows linearly from the first entry alone: level 3 with an entry of 0.5 gives 1.5.
  return static_cast<float>(researchLevel) * _dataModel->salaryBonus[0];
}

float ParkingVisualModel::_timeToProduce() const {
  if (!_dataModel) return 0;
  // The bonus raises the rate, so it divides the interval: 10 seconds with a bonus of 1.5 become
  // 10 / 2.5 = 4. Without research the divisor is 1 and start_speed applies unchanged.
  return static_cast<float>(_dataModel->start_speed / (1.0 + CurrentResearchLevelBonus()));
}

double ParkingVisualModel::CarsPerMinute() const {
  const float interval = _timeToProduce();
  // An interval of 4 seconds gives 15 cars a minute. The test also avoids dividing by the zero
  // that a lot without a record returns.
  return interval > 0.0f ? 60.0 / static_cast<double>(interval) : 0.0;
}

int ParkingVisualModel::MaxResearchLevel() const { return _dataModel ? _dataModel->researchMaxLevel() : 0; }

float ParkingVisualModel::ResearchLevelsProgress() const {
  const int max = MaxResearchLevel();
  // A maximum of 0 gives no progress instead of a division by zero.
  return max == 0 ? 0.0f : static_cast<float>(researchLevel) / static_cast<float>(max);
}

// Callers test CanLevelUpResearch first; past the end the price is never
// affordable rather than undefined.
double ParkingVisualModel::NextLevelResearchCost() const {
  // The current level is the index of the next step's price, so level 0 reads entry 0.
  if (!_dataModel || researchLevel < 0 || researchLevel >= static_cast<int>(_dataModel->salaryPrice.size())) {
    return std::numeric_limits<double>::max();
  }
  return _dataModel->salaryPrice[researchLevel];
}

double ParkingVisualModel::GetCostForUpgrade() const {
  // With 3 prices, level 2 reads the last one and level 3 gets the largest double, which keeps a
  // fully upgraded lot from looking cheap or reading past the list.
  if (!_dataModel || level < 0 || level >= static_cast<int>(_dataModel->employeePrice.size())) {
    return std::numeric_limits<double>::max();
  }
  return _dataModel->employeePrice[level];
}

// The other research names build on this key, so a change here renames the texts and icons
// together. An id of "Parking" gives "PARKING_RESEARCH", and the icon name is its lower-case form.
std::string ParkingVisualModel::ResearchNameKey() const { return engine::AsciiCase::Upper(id) + "_RESEARCH"; }
std::string ParkingVisualModel::ResearchDescriptionKey() const {
  return engine::AsciiCase::Upper(id) + "_RESEARCH_DESCRIPTION";
}
std::string ParkingVisualModel::ResearchIconName() const { return engine::AsciiCase::Lower(ResearchNameKey()); }
std::string ParkingVisualModel::ResearchBonusIconName() const {
  return engine::AsciiCase::Lower(ResearchNameKey()) + "_bonus";
}
std::string ParkingVisualModel::ResearchMissingBuildingKey() const { return ResearchNameKey() + "_MISSING_BUILDING"; }

int ParkingVisualModel::GetTotalParkingSlots() const {
  int total = 0;
  for (const ParkingLane* lane : Lanes) total += lane->SlotsCount();
  return total;
}

int ParkingVisualModel::GetAvailableSlots() const {
  int available = 0;
  // This goes by IsCarParked, which is also set for a slot whose car is still on its way, so the
  // total can be lower than CountSlotsWithoutCar gives.
  for (const ParkingLane* lane : Lanes) available += lane->AvailableSlotsCount();
  return available;
}

float ParkingVisualModel::OccupancyRate() const {
  const int total = GetTotalParkingSlots();
  if (total == 0) return 0;  // a lot without slots is not occupied
  // With 4 of 10 slots available the rate is 1 - 0.4 = 0.6.
  return 1.0f - static_cast<float>(GetAvailableSlots()) / static_cast<float>(total);
}

int ParkingVisualModel::CountSlotsWithoutCar() const {
  int count = 0;
  for (const ParkingLane* lane : Lanes) {
    for (const ParkingSlot* slot : lane->Slots()) count += slot->_associateWithCar ? 0 : 1;
  }
  return count;
}

ParkingLane* ParkingVisualModel::GetLane(int laneIndex) const {
  if (laneIndex < 0 || laneIndex >= static_cast<int>(Lanes.size())) return nullptr;
  return Lanes[laneIndex];
}

ParkingSlot* ParkingVisualModel::GetSlot(int laneIndex, int slotIndex) const {
  const ParkingLane* lane = GetLane(laneIndex);
  return lane ? lane->GetSlot(slotIndex) : nullptr;
}

bool ParkingVisualModel::QueueFull() const {
  if (QueueSlots.empty()) return true;
  // Free places further ahead do not help once the last one is used, because PlaceBehindLastInUse
  // would then return the list's size, which is not a valid place.
  if (QueueSlots.back()->IsUsed) return true;
  return FindQueueSlotIndex() < 0;
}

int ParkingVisualModel::FindQueueSlotIndex() const {
  for (size_t i = 0; i < QueueSlots.size(); ++i) {
    // The search runs from the front, so it can return a gap ahead of waiting cars, unlike
    // PlaceBehindLastInUse.
    if (!QueueSlots[i]->IsUsed) return static_cast<int>(i);
  }
  return -1;
}

int ParkingVisualModel::CountQueueSlotsInUse() const {
  return static_cast<int>(
      std::count_if(QueueSlots.begin(), QueueSlots.end(), [](const ParkingQueueSlot* q) { return q->IsUsed; }));
}

int ParkingVisualModel::PlaceBehindLastInUse() const {
  // The test comes before the decrement, so the unsigned counter stops after place 0 without
  // wrapping. With places 0 and 2 in use the result is 3, which may lie past the end of the list.
  for (size_t i = QueueSlots.size(); i-- > 0;) {
    if (QueueSlots[i]->IsUsed) return static_cast<int>(i) + 1;
  }
  return 0;
}

void ParkingVisualModel::FreeAllQueueSlots() {
  for (ParkingQueueSlot* place : QueueSlots) place->Free();
}

void ParkingVisualModel::UsageDisplayRefresh() {
  if (!UsageDisplayer) return;
  const std::string text = std::to_string(CountSlotsWithoutCar());
  for (engine::Look& look : UsageDisplayer->looks) {
    if (look.shape != engine::Look::Shape::Text) continue;
    look.text = text;
    // Only the first text look carries the number; further ones keep their own text.
    break;
  }
  if (auto* label = UsageDisplayer->GetComponent<engine::TextLabel>()) label->text = text;
}

std::string ParkingVisualModel::UsageDisplayText() const {
  if (!UsageDisplayer) return {};
  // The label is asked first and the first text look second. Both are written by
  // UsageDisplayRefresh, so after a refresh they agree.
  if (const auto* label = UsageDisplayer->GetComponent<engine::TextLabel>()) return label->text;
  for (const engine::Look& look : UsageDisplayer->looks) {
    if (look.shape == engine::Look::Shape::Text) return look.text;
  }
  return {};
}

}  // namespace agents
