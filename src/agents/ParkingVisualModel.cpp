#include "agents/ParkingVisualModel.h"

#include <limits>

#include "agents/ParkingQueueSlot.h"
#include "core/GeneratorStaticModel.h"

namespace agents {

float ParkingVisualModel::CurrentResearchLevelBonus() const {
  if (researchLevel <= 0 || !_dataModel || _dataModel->salaryBonus.empty()) return 0;
  return static_cast<float>(researchLevel) * _dataModel->salaryBonus[0];
}

float ParkingVisualModel::_timeToProduce() const {
  if (!_dataModel) return 0;
  return static_cast<float>(_dataModel->start_speed / (1.0 + CurrentResearchLevelBonus()));
}

int ParkingVisualModel::MaxResearchLevel() const { return _dataModel ? _dataModel->researchMaxLevel() : 0; }

float ParkingVisualModel::ResearchLevelsProgress() const {
  const int max = MaxResearchLevel();
  return max == 0 ? 0.0f : static_cast<float>(researchLevel) / static_cast<float>(max);
}

// Callers test CanLevelUpResearch first; past the end the price is never
// affordable rather than undefined.
double ParkingVisualModel::NextLevelResearchCost() const {
  if (!_dataModel || researchLevel < 0 || researchLevel >= static_cast<int>(_dataModel->salaryPrice.size())) {
    return std::numeric_limits<double>::max();
  }
  return _dataModel->salaryPrice[researchLevel];
}

double ParkingVisualModel::GetCostForUpgrade() const {
  if (!_dataModel || level < 0 || level >= static_cast<int>(_dataModel->employeePrice.size())) {
    return std::numeric_limits<double>::max();
  }
  return _dataModel->employeePrice[level];
}

bool ParkingVisualModel::QueueFull() const {
  if (QueueSlots.empty()) return true;
  if (QueueSlots.back()->IsUsed) return true;
  return FindQueueSlotIndex() < 0;
}

int ParkingVisualModel::FindQueueSlotIndex() const {
  for (size_t i = 0; i < QueueSlots.size(); ++i) {
    if (!QueueSlots[i]->IsUsed) return static_cast<int>(i);
  }
  return -1;
}

}  // namespace agents
