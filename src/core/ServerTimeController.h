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
    explicit SecondElapsedEvent(int time) : Time(time) {}
    int Time;
  };

  explicit ServerTimeController(const engine::Clock& clock) : _clock(&clock) {}

  int GetServerTimestamp() const { return _serverReferenceTime + GetDelta(); }
  int Time() const { return GetServerTimestamp(); }
  int GetDelta() const;
  int ServerReferenceTime() const { return _serverReferenceTime; }
  void SetServerReferenceTime(int value);
  // Hours part of (device local time - UTC).
  int GetHoursDifferenceWithServer() const;
  void Tick(float deltaTime);

 private:
  int DeviceUtcSeconds() const;

  const engine::Clock* _clock;
  int _serverReferenceTime = 0;
  int _localTimeWhenReferenceSetted = 0;
  float _timeElapsed = 0;
};

}  // namespace core
