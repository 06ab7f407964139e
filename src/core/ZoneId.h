#pragma once

#include <optional>
#include <string>

namespace core {

// The ids every layer spells the same way: the parking lot and the lanes
// ("CHECKOUT" + n, counted from 1).
struct ZoneId {
  static constexpr const char* kParking = "PARKING";
  static constexpr const char* kLanePrefix = "CHECKOUT";

  // The lane number of "CHECKOUT" + n (n from 1, no sign, no leading zero),
  // or none.
  static std::optional<int> LaneNumber(const std::string& zoneId);
  static std::string LaneId(int number) { return kLanePrefix + std::to_string(number); }
};

}  // namespace core
