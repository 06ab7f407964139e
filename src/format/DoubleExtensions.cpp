/*
 * Formats doubles through a culture and holds two shared cultures, each built on first use.
 */
#include "format/DoubleExtensions.h"

#include "format/IntExtensions.h"

namespace format {

std::string DoubleExtensions::ToDotSeparated(double value, std::string_view format,
                                             const engine::CultureInfo& culture) {
  return culture.Format(value, format);
}

std::string DoubleExtensions::ToSpaceSeparated(double value, std::string_view format) {
  return SpaceSeparatedFormat().Format(value, format);
}

// The first call fixes the culture, so a later change of language does not reach callers that rely
// on the default argument.
const engine::CultureInfo& DoubleExtensions::PlayerCulture() {
  static const engine::CultureInfo _ci = IntExtensions::GetCurrentCultureInfo();
  return _ci;
}

const engine::CultureInfo& DoubleExtensions::SpaceSeparatedFormat() {
  static const engine::CultureInfo _nfi = engine::CultureInfo::Invariant().WithGroupSeparator(" ");
  return _nfi;
}

}  // namespace format
