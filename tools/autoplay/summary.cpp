/*
 * Boils the outcomes of all runs down to one record of counts, means and lists. One loop adds up
 * the totals and merges the sightings, while life lost is averaged turn by turn. The outcomes must
 * be in run order, one for each run: an outcome's position picks its setup, and the mean stage is
 * divided by options.runs.
 */
#include "tools/autoplay/summary.h"

#include <sys/resource.h>

#include <cmath>

#include "engine/world.h"

namespace autoplay {

namespace {

using engine::Value;

// Keeps three decimals: 2.34567 becomes 2346 / 1000 = 2.346.
double rounded(double number) { return std::round(number * 1000) / 1000; }

template <class Numbers>
Value listOf(const Numbers& numbers) {
  return Value::List(numbers.begin(), numbers.end());
}

/// Of the runs that got as far as each turn.
Value meanLifeLostByTurn(std::span<const Outcome> outcomes) {
  Value::List means;
  for (int turn = 0; turn < turnsInLongestRun; ++turn) {
    int runs = 0;
    double lost = 0;
    for (const Outcome& outcome : outcomes) {
      // A run that ended in stage 2, turn 3 has turnOfRun 7 and counts for turns 0 to 7.
      runs += outcome.turnOfRun() >= turn ? 1 : 0;
      lost += outcome.lifeLost.at(turn);
    }
    // Turns no run reached are left off the end, so an index stays the turn number.
    if (runs > 0) means.emplace_back(rounded(lost / runs));
  }
  return means;
}

/// Of the largest process that played.
std::int64_t peakMemoryKiB() {
  // Covers just child processes that have ended and been waited for, and gives the largest one's
  // peak, not a sum.
  rusage usage{};
  getrusage(RUSAGE_CHILDREN, &usage);
  return usage.ru_maxrss;
}

}  // namespace

Value summarise(const Options& options, std::span<const Outcome> outcomes, double wallSeconds) {
  const auto count = [&](Ending ending) {
    return static_cast<int>(std::ranges::count(outcomes, ending, &Outcome::ending));
  };
  std::int64_t frames = 0;
  double stages = 0;
  int restarts = 0;
  int pastFirstStage = 0;
  std::array<int, stageCount> deaths{};
  std::array<int, 5> clearsByLeader{};
  Sightings sightings;
  for (int run = 0; const Outcome& outcome : outcomes) {
    frames += outcome.frames;
    stages += outcome.stage;
    restarts += outcome.restarts;
    if (outcome.stage > 1) ++pastFirstStage;
    if (outcome.ending == Ending::gameOver) ++deaths.at(outcome.stage - 1);
    if (outcome.ending == Ending::clear) ++clearsByLeader.at(options.setupOf(run).leader);
    sightings.add(outcome.sightings);
    ++run;
  }
  return Value::Record{
      {"runs", options.runs},
      {"clears", count(Ending::clear)},
      {"faults", count(Ending::fault)},
      {"give_ups", count(Ending::giveUp)},
      {"mean_stage", rounded(stages / options.runs)},
      {"past_stage_1", pastFirstStage},
      {"clears_by_leader", listOf(clearsByLeader)},
      {"deaths_by_stage", listOf(deaths)},
      {"life_lost_by_turn", meanLifeLostByTurn(outcomes)},
      {"restarts", restarts},
      {"frames", frames},
      {"simulated_seconds", rounded(static_cast<double>(frames) * engine::stepSeconds)},
      {"wall_seconds", rounded(wallSeconds)},
      {"peak_memory_kib", peakMemoryKiB()},
      {"unseen", listOf(sightings.unseen())},
  };
}

}  // namespace autoplay
