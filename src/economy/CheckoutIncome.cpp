/*
 * Sums payments in a ring of 60 one-second buckets, each stamped with its second, so old money
 * drops out by age when read.
 */
#include "economy/CheckoutIncome.h"

#include <algorithm>
#include <cmath>

namespace economy {

int64_t CheckoutIncome::SecondOf(double time) { return static_cast<int64_t>(std::floor(time)); }

void CheckoutIncome::Restart(double now) {
  _buckets.fill(Bucket{});
  _startTime = now;
}

void CheckoutIncome::Record(double amount, double now) {
  const int64_t second = SecondOf(now);
  // Second 125 lands in slot 5, replacing second 65.
  Bucket& bucket = _buckets[static_cast<size_t>(second % kWindowSeconds)];
  // A bucket last written a minute or more ago starts over.
  if (bucket.second != second) bucket = Bucket{second, 0};
  bucket.amount += amount;
}

double CheckoutIncome::TakenInWindow(double now) const {
  const int64_t second = SecondOf(now);
  double taken = 0;
  for (const Bucket& bucket : _buckets) {
    const int64_t age = second - bucket.second;
    // The stamp -1 marks a bucket not yet used; at second 125 the window covers 66 to 125.
    if (bucket.second >= 0 && age >= 0 && age < kWindowSeconds) taken += bucket.amount;
  }
  return taken;
}

double CheckoutIncome::PerMinute(double now) const {
  const double taken = TakenInWindow(now);
  const double played = now - _startTime;
  if (played >= kWindowSeconds) return taken;
  // 20 taken in 30 s gives 40.
  return taken * kWindowSeconds / std::max(played, 1.0);
}

}  // namespace economy
