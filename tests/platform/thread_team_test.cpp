/*
 * Puts one team through 300 rounds of changing sizes and checks that the work runs once on each
 * thread asked for.
 */
#include "platform/thread_team.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <set>

namespace platform {
namespace {

TEST(ThreadTeam, RunsTheWorkOnceOnEachOfAsManyThreadsAsAskedEveryTime) {
  ThreadTeam team;
  for (int round = 0; round < 300; ++round) {
    // More and fewer than last time, and none but the caller.
    const unsigned threads = std::array{4U, 12U, 1U, 3U, 0U, 7U}[round % 6];
    std::atomic<unsigned> calls = 0;
    std::mutex mutex;
    std::set<std::thread::id> seen;
    team.run(threads, [&] {
      ++calls;
      const std::scoped_lock lock(mutex);
      seen.insert(std::this_thread::get_id());
    });
    // Equal totals of calls and distinct ids mean no thread ran the work twice; asking for 0 still
    // expects one call.
    ASSERT_EQ(calls.load(), std::max(threads, 1U)) << "round " << round;
    ASSERT_EQ(seen.size(), std::max(threads, 1U)) << "round " << round;
  }
}

}  // namespace
}  // namespace platform
