#include "スクリプト/ボススキルの生成.h"

#include "engine/content.h"
#include "engine/table.h"
#include "スクリプト/ゲームマネジャー.h"
#include "スクリプト/盤面.h"

namespace game {

COMPONENT_TABLE(ボススキルの生成) { TRANSIENT(_生成されたボススキル, _テストするボススキル); }

namespace {

/// Empty for a boss or a turn without a skill. A boss's entry lists the skills that it may draw on each turn.
Object このターンのボススキル() {
  const engine::Value* 持ち技 = &engine::content("ボス", 状態::_現在のボス名);
  if (!持ち技->has("skills") || 状態::_現在のボス名 == "ラスボス") {
    // Whoever else stands in the last stage fights as the last boss, and only there.
    if (状態::_ステージ番号 != 6) return {};
    持ち技 = &engine::content("ボス", "ラスボス");
  }
  const engine::Value::List& ターンごとの候補 = (*持ち技)["skills"].asList();
  const int ターン = 状態::_ターン数;
  if (ターン < 1 || ターン > std::ssize(ターンごとの候補)) return {};
  return 盤面._ボススキル一覧.find(random().pick(ターンごとの候補.at(ターン - 1).asList()).asString());
}

}  // namespace

void ボススキルの生成::_ボススキルの生成() {
  if (盤面._ボススキル.childCount() > 0) return;
  const Object 元 = 状態::_ターン数 == 0 ? _テストするボススキル : このターンのボススキル();
  if (!元) return;
  _生成されたボススキル = 元.spawn(盤面._ボススキル);
  フェードイン(_生成されたボススキル, 0.5F);
}

void ボススキルの生成::_ボススキル消去() {
  if (盤面._ボススキル.childCount() != 1) return;
  const Object カード = 盤面._ボススキル.child(0);
  play(fadeTo(カード, 0, 0.5F)).call([カード] { カード.destroy(); });
}

}  // namespace game
