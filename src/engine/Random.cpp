/*
 * Seed stretches one 64-bit number into the four state words, and NextU64 steps them for each
 * draw. Value01 and both Range overloads build on it, but an empty range returns before drawing
 * and leaves the sequence where it was.
 */
#include "engine/Random.h"

namespace engine {
namespace {

uint64_t SplitMix(uint64_t& x) {
  uint64_t z = (x += 0x9E3779B97F4A7C15ull);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}

uint64_t RotateLeft(uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }

}  // namespace

void Random::Seed(uint64_t seed) {
  for (auto& word : _state) word = SplitMix(seed);
}

// xoshiro256**
uint64_t Random::NextU64() {
  const uint64_t result = RotateLeft(_state[1] * 5, 7) * 9;
  const uint64_t t = _state[1] << 17;
  _state[2] ^= _state[0];
  _state[3] ^= _state[1];
  _state[1] ^= _state[2];
  _state[0] ^= _state[3];
  _state[2] ^= t;
  _state[3] = RotateLeft(_state[3], 45);
  return result;
}

// Keeps the top 53 bits, as many as a double holds exactly, so the largest result is 1 - 2^-53.
double Random::Value01() { return static_cast<double>(NextU64() >> 11) * 0x1.0p-53; }

float Random::Range(float min, float max) {
  if (max <= min) return min;
  return min + static_cast<float>(Value01()) * (max - min);
}

int Random::Range(int min, int maxExclusive) {
  if (maxExclusive <= min) return min;
  const uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(maxExclusive) - min);
  // For 3 to 7 the span is 4, the remainder 0 to 3 and the result 3 to 6.
  return min + static_cast<int>(NextU64() % span);
}

}  // namespace engine
