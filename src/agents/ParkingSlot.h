#pragma once

#include <string>

#include "engine/Component.h"

namespace agents {

class ParkingLane;

// One parking space of a lane. Its route points are its children "IN" (the
// aisle in front of it), "PARKED" (where the car stands), "OUT" and
// "WalkPoint" (where its customer gets out).
class ParkingSlot : public engine::Component {
 public:
  // Finds the four points; `lane` owns the slot.
  void Initialize(ParkingLane& lane, int globalIndex);

  bool IsUsed() const { return IsCarParked; }
  // Its scene name, an at sign and its lane's scene name.
  std::string ToString() const;

  bool IsReserved = false;
  // Taken: a car is on its way to it or stands in it.
  bool IsCarParked = false;
  int GlobalIndex = 0;
  engine::Transform* InPoint = nullptr;
  engine::Transform* ParkedPoint = nullptr;
  engine::Transform* OutPoint = nullptr;
  engine::Transform* WalkPoint = nullptr;
  // A car stands in it (what the usage display counts).
  bool _associateWithCar = false;
  ParkingLane* Lane = nullptr;
};

}  // namespace agents
