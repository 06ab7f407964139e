/*
 * Derives the game time from a reference value plus the device seconds passed since it was set.
 */
#include "core/ServerTimeController.h"

#include "engine/Clock.h"

namespace core {

int64_t ServerTimeController::DeviceUtcSeconds() const { return _clock->NowUtcSeconds(); }

// With no reference set both fields are 0, so the timestamp equals the device time.
int64_t ServerTimeController::GetDelta() const { return DeviceUtcSeconds() - _localTimeWhenReferenceSetted; }

void ServerTimeController::SetServerReferenceTime(int64_t value) {
  _serverReferenceTime = value;
  _localTimeWhenReferenceSetted = DeviceUtcSeconds();
}

int ServerTimeController::GetHoursDifferenceWithServer() const {
  // Part hours drop toward zero: 19800 s gives 5.
  return static_cast<int>(_clock->LocalOffsetSeconds() / 3600);
}

void ServerTimeController::Tick(float deltaTime) {
  if (_timeElapsed >= 1) {
    _timeElapsed -= 1;
  } else {
    _timeElapsed += deltaTime;
  }
}

}  // namespace core
