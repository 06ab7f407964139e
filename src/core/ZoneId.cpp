/*
 * Parses lane ids strictly, so that one lane has one spelling.
 */
#include "core/ZoneId.h"

#include <charconv>
#include <cstring>

#include "core/MarketConfigurationStaticModel.h"

namespace core {

std::optional<int> ZoneId::LaneNumber(const std::string& zoneId) {
  const size_t prefixLength = std::strlen(kLanePrefix);
  // An id equal to the bare prefix is refused too, so *first below is a real digit position.
  if (zoneId.size() <= prefixLength || zoneId.compare(0, prefixLength, kLanePrefix) != 0) return std::nullopt;
  const char* first = zoneId.data() + prefixLength;
  const char* last = zoneId.data() + zoneId.size();
  if (*first == '0') return std::nullopt;  // "CHECKOUT01" is no lane id
  int number = 0;
  auto [end, error] = std::from_chars(first, last, number);
  // Refuses overflow and trailing text such as "CHECKOUT3x".
  if (error != std::errc() || end != last) return std::nullopt;
  // "CHECKOUT-3" parses as -3 and fails here.
  if (number < 1 || number > MarketConfigurationStaticModel::maxCashiers) return std::nullopt;
  return number;
}

}  // namespace core
