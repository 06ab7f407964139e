/*
 * Resolves the slot's route points by child name and puts the slot's own transform in place of a
 * missing one, so the four pointers are non-null after Initialize and can be followed without a
 * test.
 */
#include "agents/ParkingSlot.h"

#include "agents/ParkingLane.h"
#include "engine/Log.h"
#include "engine/SceneObject.h"

namespace agents {
namespace {

engine::Transform* Point(engine::Transform& slot, const char* name) {
  engine::Transform* found = slot.Find(name);
  if (!found) {
    engine::Log::Error("Parking slot \"" + slot.gameObject().name + "\" has no point \"" + name +
                       "\"; it stands in for it. Fix the parking template.");
    return &slot;
  }
  return found;
}

}  // namespace

void ParkingSlot::Initialize(ParkingLane& lane, int globalIndex) {
  Lane = &lane;
  GlobalIndex = globalIndex;
  InPoint = Point(transform(), "IN");
  ParkedPoint = Point(transform(), "PARKED");
  OutPoint = Point(transform(), "OUT");
  WalkPoint = Point(transform(), "WalkPoint");
}

std::string ParkingSlot::ToString() const {
  // Before Initialize there is no lane, so the text ends at the at sign.
  return gameObject().name + "@" + (Lane ? Lane->gameObject().name : std::string());
}

}  // namespace agents
