#pragma once

#include <optional>
#include <string>
#include <vector>

namespace core {

// The saved state of one zone (shop, checkout lane or the parking lot).
// Members in the order the save file writes them.
struct GeneratorSaveModel {
  std::optional<std::string> id;
  // The zone id in a new game; none in later saves.
  std::optional<std::string> templateId;
  int level = 0;  // 0: not built
  int productIndex = 0;
  int employeesBought = 0;
  // Written with their defaults; the game does not read them back.
  int employeesGifted = 1;
  int maxPeopleInQueue = 4;
  double speedMultiplier = 1;
  double costMultiplier = 1;
  double productionMultiplier = 1;
  int researchLevel = 0;
  std::optional<std::vector<double>> employeesTimeLeft;
};

}  // namespace core
