/*
 * Computes prices, production and product steps from a catalogue record and a level, without
 * keeping any state.
 */
#include "economy/ZoneFormulas.h"

#include <algorithm>
#include <cmath>

#include "core/GeneratorStaticModel.h"

namespace economy {

double ZoneFormulas::LevelUpPrice(const core::GeneratorStaticModel& data, int level) {
  // Building and the first upgrade cost the same: with build_cost 100 and grow_cost 0.5, levels 0
  // and 1 give 100 and level 3 gives 225.
  if (level == 0) return data.build_cost;
  return data.build_cost * std::pow(1.0 + data.grow_cost, level - 1);
}

double ZoneFormulas::ProductionForLevel(const core::GeneratorStaticModel& data, int level) {
  if (level == 0) return 0;
  return data.start_sell_price * (data.grow_production * (level - 1) + 1);
}

int ZoneFormulas::ProductIndexForLevel(const core::GeneratorStaticModel& data, int level) {
  int found = 0;
  // The scan runs to the end, so the last match wins: thresholds 1, 10, 25 at level 12 give index
  // 1.
  for (size_t i = 0; i < data.bonusAtLevel.size(); ++i) {
    if (level >= data.bonusAtLevel[i]) found = static_cast<int>(i);
  }
  return found;
}

float ZoneFormulas::MultiplierForProduct(const core::GeneratorStaticModel& data, int productIndex) {
  const auto& multipliers = data.bonusParameter;
  if (multipliers.empty()) return 1.0f;
  return multipliers[std::clamp(productIndex, 0, static_cast<int>(multipliers.size()) - 1)];
}

}  // namespace economy
