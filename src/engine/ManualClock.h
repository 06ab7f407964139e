#pragma once

#include "engine/Clock.h"

namespace engine {

// A clock that only moves when told: tests, and the headless runner, which
// advances it with simulated time.
class ManualClock final : public Clock {
 public:
  explicit ManualClock(int64_t startUtcSeconds = 0, int64_t localOffsetSeconds = 0)
      : _startSeconds(startUtcSeconds), _localOffset(localOffsetSeconds) {}

  int64_t NowUtcSeconds() const override { return _startSeconds + static_cast<int64_t>(_elapsed); }
  int64_t LocalOffsetSeconds() const override { return _localOffset; }

  void Set(int64_t utcSeconds) {
    _startSeconds = utcSeconds;
    _elapsed = 0;
  }
  void Advance(double seconds) { _elapsed += seconds; }

 private:
  int64_t _startSeconds;
  int64_t _localOffset;
  double _elapsed = 0;  // simulated seconds since the start, fractions kept
};

}  // namespace engine
