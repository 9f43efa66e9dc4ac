/*
 * Keeps one line of words for the whole process, which probes and callbacks add to and `notes`
 * empties, and starts and ends each engine test with a reset.
 */
#include "tests/engine/fixture.h"

#include <fmt/format.h>

#include "engine/table.h"

namespace engine::testing {
namespace {

std::string noted;

}  // namespace

void note(const std::string& word) { noted += (noted.empty() ? "" : " ") + word; }
std::string notes() { return std::exchange(noted, {}); }

std::function<void()> noting(std::string word) {
  return [word = std::move(word)] { note(word); };
}

void steps(int count) {
  for (int i = 0; i < count; ++i) step();
}

int stepsUntilNoted() {
  int count = 0;
  // Each check empties the line, so the word that ends the loop is lost to the caller. A word
  // noted beforehand gives 0, and silence gives 10000.
  for (; count < 10000 && notes().empty(); ++count) step();
  return count;
}

COMPONENT_TABLE(Probe) { MEMBERS(inner, others, count, shared, hear); }

void Probe::hear(float argument) { note(fmt::format("{}:{}", name(), argument)); }

void Probe::happen(const std::string& hook, const std::function<void()>& action) const {
  if (hooks_.find(hook) != std::string::npos) note(name() + "." + hook);
  if (action) action();
}

void EngineTest::SetUp() {
  reset();
  selectLocale("ja");
  takeFaults();
  notes();
}

void EngineTest::TearDown() {
  reset();
  EXPECT_EQ(takeFaults(), std::vector<std::string>{});
}

}  // namespace engine::testing
