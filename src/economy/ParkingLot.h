#pragma once

#include <string>

namespace engine {
class SceneObject;
}

namespace economy {

// The parking lot as the market state buys and saves it. The lot itself,
// with its lanes, slots and cars, lives above the economy and derives from
// this; the market only reads and levels these figures.
class ParkingLot {
 public:
  virtual ~ParkingLot() = default;

  virtual engine::SceneObject& LotObject() = 0;
  virtual int MaxResearchLevel() const = 0;
  virtual double NextLevelResearchCost() const = 0;
  virtual double GetCostForUpgrade() const = 0;
  // Over every lane of the lot, the slots no car stands in.
  virtual int CountSlotsWithoutCar() const = 0;
  virtual void UsageDisplayRefresh() = 0;

  std::string id;
  int level = 0;
  int researchLevel = 0;
};

}  // namespace economy
