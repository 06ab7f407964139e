#pragma once

#include <cmath>
#include <string>
#include <vector>

#include <glm/glm.hpp>

namespace ui {

// A picture for a range of a value: [MinValue, MaxValue), whole numbers.
struct StatDynamicVisuals {
  glm::vec2 MinMaxValues{0.0f};
  std::string Image;

  int MinValue() const { return static_cast<int>(std::floor(MinMaxValues.x)); }
  int MaxValue() const { return static_cast<int>(std::floor(MinMaxValues.y)); }

  // The first record whose range holds `value`; the last when none does;
  // null for an empty list.
  static const StatDynamicVisuals* Find(const std::vector<StatDynamicVisuals>& records, double value) {
    for (const StatDynamicVisuals& record : records) {
      if (record.MinValue() <= value && value < record.MaxValue()) return &record;
    }
    return records.empty() ? nullptr : &records.back();
  }
};

}  // namespace ui
