#pragma once

#include <array>
#include <cstdint>

namespace economy {

// The money the checkouts have taken over the last minute of play, as the
// top bar shows it: every payment is booked in the second of game time it
// was made, and the figure is the sum of the last 60 seconds. Before a
// minute of play has passed it is what was taken so far, scaled to a
// minute. Times are the engine's seconds of game time, handed in, so a run
// repeats bit for bit; a pause of the app stops game time, and with it the
// window.
//
// It lives for one session: the customers at the checkouts do not outlast
// a restart either, so the figure starts again from nothing with the next
// one. Only checkout payments come in: the welcome-back payout and the VIP
// car's reward are money earned away from the tills.
class CheckoutIncome {
 public:
  static constexpr int kWindowSeconds = 60;

  // Measures from `now` on, with nothing taken.
  void Restart(double now);
  void Record(double amount, double now);

  // Per minute, at `now`. The first second counts as a whole one, so a
  // payment made in it is not blown up by a tiny stretch of play.
  double PerMinute(double now) const;
  // Taken in the second of `now` and the 59 before it.
  double TakenInWindow(double now) const;

 private:
  struct Bucket {
    int64_t second = -1;
    double amount = 0;
  };
  static int64_t SecondOf(double time);

  std::array<Bucket, kWindowSeconds> _buckets{};
  double _startTime = 0;
};

}  // namespace economy
