/*
 * Checks that a seed fixes the game's draws, untouched by draws for looks, and that a range
 * excludes its upper end.
 */
#include "engine/random.h"

#include <gtest/gtest.h>

#include <set>

namespace engine {
namespace {

TEST(Random, ASeedGivesTheSameGameWhateverTheLooksDraw) {
  seedRandom(5);
  const int expected = random().range(0, 1000000);
  seedRandom(5);
  looksRandom().between(0, 1);
  EXPECT_EQ(random().range(0, 1000000), expected);
  seedRandom(6);
  EXPECT_NE(random().range(0, 1000000), expected);
}

TEST(Random, ARangeLeavesOutItsUpperEnd) {
  Random generator;
  std::set<int> seen;
  for (int i = 0; i < 100; ++i) seen.insert(generator.range(-1, 2));
  EXPECT_EQ(seen, (std::set{-1, 0, 1}));
  // An empty range gives its lower end instead of failing.
  EXPECT_EQ(generator.range(4, 4), 4);
}

}  // namespace
}  // namespace engine
