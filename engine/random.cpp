/*
 * Draws numbers by advancing a 64-bit state and mixing its bits. Draws go through next, and
 * seedRandom resets both generators, so the same seed and order of draws repeat the same numbers.
 */
#include "engine/random.h"

namespace engine {

Random::Random(std::uint64_t seed) : state_(seed) {}

// SplitMix64: neighbouring seeds give unrelated numbers.
std::uint64_t Random::next() {
  std::uint64_t bits = state_ += 0x9e3779b97f4a7c15U;
  bits = (bits ^ bits >> 30U) * 0xbf58476d1ce4e5b9U;
  bits = (bits ^ bits >> 27U) * 0x94d049bb133111ebU;
  return bits ^ bits >> 31U;
}

std::int64_t Random::below(std::int64_t count) {
  return count > 0 ? static_cast<std::int64_t>(next() % static_cast<std::uint64_t>(count)) : 0;
}

// Subtracted in 64 bits, as high - low may overflow an int; range(3, 7) gives 3 to 6.
int Random::range(int low, int high) { return static_cast<int>(low + below(std::int64_t{high} - low)); }

float Random::between(float low, float high) {
  constexpr std::int64_t steps = 1 << 24;  // as fine as a float
  return low + (high - low) * (static_cast<float>(below(steps)) / steps);
}

Random& random() {
  static Random generator;
  return generator;
}

Random& looksRandom() {
  static Random generator(0);
  return generator;
}

void seedRandom(std::uint64_t seed) {
  random() = Random(seed);
  looksRandom() = Random(~seed);
}

}  // namespace engine
