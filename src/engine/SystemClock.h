#pragma once

#include "engine/Clock.h"

namespace engine {

// The real device clock.
class SystemClock final : public Clock {
 public:
  int64_t NowUtcSeconds() const override;
  int64_t LocalOffsetSeconds() const override;
};

}  // namespace engine
