#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "tools/autoplay/options.h"
#include "tools/autoplay/sightings.h"

namespace autoplay {

inline constexpr int stageCount = 6;
inline constexpr int turnsInStage = 5;
inline constexpr int turnsInLongestRun = 28;

enum class Ending : std::uint8_t { none, clear, gameOver, giveUp, fault };

/// Plain data, kept up to date while the run is played, so that it outlives a crash.
struct Outcome {
  /// From 0, through all stages.
  int turnOfRun() const { return (stage - 1) * turnsInStage + turn - 1; }

  Ending ending = Ending::none;
  int stage = 1;
  int turn = 1;
  int restarts = 0;
  std::int64_t frames = 0;
  std::array<int, turnsInLongestRun> lifeLost{};
  Sightings sightings;
};

/// Plays one run in a freshly started program, from the title to the menu. A fault is thrown.
void playRun(const RunSetup& setup, Outcome& outcome);

}  // namespace autoplay
