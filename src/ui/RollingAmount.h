#pragma once

namespace ui {

// A number on screen that counts to each new value instead of jumping: a
// rise rolls up over kRiseSeconds, eased, and a drop (a purchase) settles
// within kDropSeconds, so the counter never shows more money than there is
// for longer than that. A new value during a roll starts a new one from
// the number shown, so the counter is on the money kRiseSeconds after the
// last change at the latest. Times are the engine's seconds, handed in.
class RollingAmount {
 public:
  static constexpr double kRiseSeconds = 0.4;
  static constexpr double kDropSeconds = 0.15;

  // The number to show at `now` for `target`; the first call shows the
  // target at once.
  double Follow(double target, double now);

 private:
  double ShownAt(double now) const;

  bool _started = false;
  double _from = 0;
  double _to = 0;
  double _startTime = 0;
  double _endTime = 0;
};

}  // namespace ui
