#pragma once

#include <string>
#include <string_view>

#include "engine/CultureInfo.h"

namespace format {

// Number texts of a plain double.
class DoubleExtensions {
 public:
  // `value` with `format` in `culture`, by default the player's culture.
  static std::string ToDotSeparated(double value, std::string_view format = "N2",
                                    const engine::CultureInfo& culture = PlayerCulture());
  // `value` grouped with spaces and a point for decimals, whatever the
  // player's language ("1 234 567.89").
  static std::string ToSpaceSeparated(double value, std::string_view format = "#,0.00");

  // The device's culture, taken once and kept for the process. Game code
  // passes engine.culture() instead, which follows a language the player
  // chose.
  static const engine::CultureInfo& PlayerCulture();
  // The invariant number format with " " as the group separator.
  static const engine::CultureInfo& SpaceSeparatedFormat();
};

}  // namespace format
