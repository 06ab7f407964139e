#pragma once

#include <string>

namespace core {
struct GeneratorSaveModel;
class GeneratorStaticModel;
}  // namespace core

namespace engine {
class SceneObject;
class Transform;
}  // namespace engine

namespace economy {

class ParkingLot;

// The parts of the market that the agents drive: the parking lot and the
// building the customers walk through. The market state builds their scene
// objects from templates and hands them here to be brought to life; the
// game root installs the implementation.
class MarketWorld {
 public:
  virtual ~MarketWorld() = default;

  // Makes `lot` a working parking lot at the saved levels.
  virtual ParkingLot& AttachParkingLot(engine::SceneObject& lot, const core::GeneratorSaveModel& saved,
                                       const core::GeneratorStaticModel& record) = 0;
  // Makes `building` the walkable market building.
  virtual void AttachBuilding(engine::SceneObject& building) = 0;
  // The anchor of a zone in the building, or null when it has none.
  virtual engine::Transform* ZoneTransform(const std::string& zone) const = 0;
  // The lot was rebuilt one level up: parked cars move into the new lot,
  // cars on their way leave, customers walking outside go back to their car.
  virtual void ResetParking() = 0;
};

}  // namespace economy
