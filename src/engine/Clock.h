#pragma once

#include <cstdint>

namespace engine {

// The device clock: whole seconds since 1970-01-01 UTC. Handed in, so tests
// and the headless runner decide what time it is.
class Clock {
 public:
  virtual ~Clock() = default;
  virtual int64_t NowUtcSeconds() const = 0;
  // Offset of the device's local time from UTC, in seconds.
  virtual int64_t LocalOffsetSeconds() const { return 0; }
};

}  // namespace engine
