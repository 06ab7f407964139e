#pragma once

namespace core {
class GeneratorStaticModel;
}

namespace economy {

// The price and production formulas that shops and checkout lanes share,
// on a zone's catalogue record.
class ZoneFormulas {
 public:
  // build_cost at level 0 (building), else build_cost × (1 + grow_cost)^(level − 1).
  static double LevelUpPrice(const core::GeneratorStaticModel& data, int level);
  // 0 at level 0, else start_sell_price × (grow_production × (level − 1) + 1).
  static double ProductionForLevel(const core::GeneratorStaticModel& data, int level);
  // The largest i with level ≥ bonusAtLevel[i]; 0 if none.
  static int ProductIndexForLevel(const core::GeneratorStaticModel& data, int level);
  // bonusParameter[clamp(i)]; a record without products sells at the base value.
  static float MultiplierForProduct(const core::GeneratorStaticModel& data, int productIndex);
};

}  // namespace economy
