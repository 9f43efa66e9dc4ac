/*
 * Autosaves a crowded run, loads it back and compares, then feeds the loader spoilt copies of such
 * a save. Both tests go through resume(), which sets the static load flag before it opens the run
 * scene. The second walks a saved value twice with replaced(), first to count its nodes and then
 * to swap one of them.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/json.h"
#include "engine/world.h"
#include "tools/harness/arranging.h"
#include "スクリプト/セーブとロードの処理.h"

namespace harness {
namespace {

using engine::Value;

/// Replaces the nth value of the tree, counting depth first. `n` is left negative when there was one.
Value replaced(const Value& value, int& n, const Value& other) {
  // A list or record takes a number before its elements: in a list of two numbers, 0 is the list
  // and 2 the second number. After the hit n is below zero, so nothing further is replaced.
  if (n-- == 0) return other;
  if (value.isList()) {
    Value::List list = value.asList();
    for (Value& element : list) element = replaced(element, n, other);
    return list;
  }
  if (!value.isRecord()) return value;
  Value::Record record = value.asRecord();
  for (auto& [key, element] : record) element = replaced(element, n, other);
  return record;
}

class SavedRun : public testing::Test {
 protected:
  static void resume() {
    game::セーブとロードの処理::_ロードする = true;
    engine::loadScene("メインゲーム");
    wait(1);
  }

  Program program;
};

TEST_F(SavedRun, ALateRunIsSmallAndComesBackUnchanged) {
  startCrowdedRun(program);
  const Value before = autosave(program);
  EXPECT_LT(std::filesystem::file_size(program.savePath()), 256 * 1024);

  resume();
  const Value after = autosave(program);
  for (const auto& [key, value] : before.asRecord()) {
    EXPECT_EQ(engine::json::write(after[key]), engine::json::write(value)) << key;
  }
}

TEST_F(SavedRun, NoWrongValueMakesTheGameFault) {
  startCrowdedRun(program);
  const Value good = autosave(program);
  const Value::List wrong{Value(), -7, 2'000'000'000, "?", true, Value::List{"?"}, Value::Record{}};
  engine::Random random;
  for (int round = 0; round < 100; ++round) {
    const auto [key, value] = random.pick(good.asRecord());
    // Too high to run down to zero, so this pass replaces nothing and only loses one per node:
    // three for a list of two numbers.
    int count = std::numeric_limits<int>::max();
    replaced(value, count, {});
    int n = random.range(0, std::numeric_limits<int>::max() - count);
    const Value bad = replaced(value, n, random.pick(wrong));

    // Puts back the key that the round before spoilt, so the bad value has to be set after this.
    for (const auto& [goodKey, goodValue] : good.asRecord()) engine::saves().set(goodKey, goodValue);
    engine::saves().set(key, bad);
    testing::internal::CaptureStderr();
    EXPECT_NO_THROW(resume()) << key << " = " << engine::json::write(bad).substr(0, 2000);
    testing::internal::GetCapturedStderr();
  }
}

}  // namespace
}  // namespace harness
