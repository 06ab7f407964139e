#pragma once

#include <cstdint>

namespace engine {
class Clock;
}

namespace core {

// The game clock: whole seconds since 1970-01-01 UTC, from the device clock
// unless a reference time is set.
class ServerTimeController {
 public:
  struct SecondElapsedEvent {
    explicit SecondElapsedEvent(int64_t time) : Time(time) {}
    int64_t Time;
  };

  explicit ServerTimeController(const engine::Clock& clock) : _clock(&clock) {}

  // 64 bits: a 32-bit count of seconds wraps in January 2038.
  int64_t GetServerTimestamp() const { return _serverReferenceTime + GetDelta(); }
  int64_t Time() const { return GetServerTimestamp(); }
  int64_t GetDelta() const;
  int64_t ServerReferenceTime() const { return _serverReferenceTime; }
  void SetServerReferenceTime(int64_t value);
  // Hours part of (device local time - UTC).
  int GetHoursDifferenceWithServer() const;
  void Tick(float deltaTime);

 private:
  int64_t DeviceUtcSeconds() const;

  const engine::Clock* _clock;
  int64_t _serverReferenceTime = 0;
  int64_t _localTimeWhenReferenceSetted = 0;
  float _timeElapsed = 0;
};

}  // namespace core
