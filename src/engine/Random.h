#pragma once

#include <cstdint>

namespace engine {

// A seedable uniform random source. The same seed gives the same sequence on
// every machine (no std distributions, whose output differs between
// standard libraries).
class Random {
 public:
  explicit Random(uint64_t seed = 1) { Seed(seed); }

  void Seed(uint64_t seed);
  uint64_t NextU64();
  // Uniform in [0, 1).
  double Value01();
  // Uniform in [min, max]; min when max <= min.
  float Range(float min, float max);
  // Uniform integer in [min, maxExclusive); min when the range is empty.
  int Range(int min, int maxExclusive);

 private:
  uint64_t _state[4];
};

}  // namespace engine
