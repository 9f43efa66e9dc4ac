#include <gtest/gtest.h>

#include <filesystem>

#include "engine/json.h"
#include "engine/world.h"
#include "tools/harness/arranging.h"
#include "tools/harness/gestures.h"
#include "スクリプト/カードの処理.h"
#include "スクリプト/セーブとロードの処理.h"
#include "スクリプト/対象.h"

namespace harness {
namespace {

using engine::Value;
using game::盤面;

/// Replaces the nth value of the tree, counting depth first. `n` is left negative when there was one.
Value replaced(const Value& value, int& n, const Value& other) {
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
  /// A full board, many skills and items, and every card template changed.
  void arrangeLateRun() {
    startRun(program, {.leader = 4, .mode = "ハード", .stage = 5, .turn = 4, .levelled = {"all"}});
    for (int i = 0; i < 40; ++i) {
      giveSkill(盤面._スキル一覧.child(i * 4).name(), i < 5 ? 盤面._スキルスロット : 盤面._未使用スキル一覧);
      giveItem(盤面._アイテム一覧.child(i).name());
    }
    for (const Object card : 盤面._カード一覧.children()) game::カードを強化(card, 3);
    putBossSkill(盤面._ボススキル一覧.child(0).name());
    for (const int row : game::全列) {
      putEnemy(row, 盤面._敵一覧.child(row * 9).name(), 500);
      putAlly(row, {.power = 40});
      putHandCard(row, {});
      program.settle();
      play(row, row);
      program.settle();
    }
  }

  Value save() {
    盤面.係<game::セーブとロードの処理>()->_セーブ();
    program.settle();
    return program.savedValues();
  }

  static void resume() {
    game::セーブとロードの処理::_ロードする = true;
    engine::loadScene("メインゲーム");
    wait(1);
  }

  Program program;
};

TEST_F(SavedRun, ALateRunIsSmallAndComesBackUnchanged) {
  arrangeLateRun();
  const Value before = save();
  EXPECT_LT(std::filesystem::file_size(program.savePath()), 256 * 1024);

  resume();
  const Value after = save();
  for (const auto& [key, value] : before.asRecord()) {
    EXPECT_EQ(engine::json::write(after[key]), engine::json::write(value)) << key;
  }
}

TEST_F(SavedRun, NoWrongValueMakesTheGameFault) {
  arrangeLateRun();
  const Value good = save();
  const Value::List wrong{Value(), -7, 2'000'000'000, "?", true, Value::List{"?"}, Value::Record{}};
  engine::Random random;
  for (int round = 0; round < 100; ++round) {
    const auto [key, value] = random.pick(good.asRecord());
    int count = std::numeric_limits<int>::max();
    replaced(value, count, {});
    int n = random.range(0, std::numeric_limits<int>::max() - count);
    const Value bad = replaced(value, n, random.pick(wrong));

    for (const auto& [goodKey, goodValue] : good.asRecord()) engine::saves().set(goodKey, goodValue);
    engine::saves().set(key, bad);
    testing::internal::CaptureStderr();
    EXPECT_NO_THROW(resume()) << key << " = " << engine::json::write(bad).substr(0, 2000);
    testing::internal::GetCapturedStderr();
  }
}

}  // namespace
}  // namespace harness
