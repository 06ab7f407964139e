/*
 * Reads UTC time in whole seconds and the device's current local offset.
 */
#include "engine/SystemClock.h"

#include <chrono>
#include <ctime>

namespace engine {

int64_t SystemClock::NowUtcSeconds() const {
  using namespace std::chrono;
  return duration_cast<seconds>(system_clock::now().time_since_epoch()).count();
}

int64_t SystemClock::LocalOffsetSeconds() const {
  std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  // Seconds east of UTC: two hours ahead gives 7200.
  return local.tm_gmtoff;
}

}  // namespace engine
