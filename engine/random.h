#pragma once

#include <cstdint>
#include <iterator>

namespace engine {

/// A seeded generator that gives the same numbers on every platform.
class Random {
 public:
  explicit Random(std::uint64_t seed = 1);

  /// Uniform in [low, high); `low` when that range is empty.
  int range(int low, int high);
  std::int64_t below(std::int64_t count);
  float between(float low, float high);
  bool oneIn(int count) { return range(0, count) == 0; }

  /// A uniform element; a default value (an empty handle, row 0) when there is none.
  template <class List>
  auto pick(const List& list) {
    using Element = std::iter_value_t<decltype(std::begin(list))>;
    if (std::empty(list)) return Element{};
    return Element(*std::next(std::begin(list), below(std::ssize(list))));
  }

 private:
  std::uint64_t next();

  std::uint64_t state_;
};

/// Decides the game.
Random& random();
/// Decides only looks and sounds, so that these never change a run.
Random& looksRandom();
void seedRandom(std::uint64_t seed);

}  // namespace engine
