#pragma once

#include <stdexcept>
#include <string>

namespace core {

// A data file the game cannot start without is broken. The message names
// the file, the zone and the key (and the line and column for a syntax
// error), so the data author knows what to fix. Caught by the executable,
// which prints it and exits with a non-zero status.
class ContentError : public std::runtime_error {
 public:
  explicit ContentError(const std::string& message) : std::runtime_error(message) {}
};

}  // namespace core
