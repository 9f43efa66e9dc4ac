// The workshop: robots, faster charging, and its earnings.

#include "スクリプト/スキルの処理.h"
#include "スクリプト/スキル効果/定番.h"
#include "スクリプト/控えの操作.h"

namespace game {
namespace {

Object ランダムなロボット() {
  std::vector<Object> _ロボットリスト = 盤面._カード一覧.children();
  std::erase_if(_ロボットリスト, [](Object カード) { return カード.tag() != "ロボット"; });
  // Keeps the list from being empty, so the pick has something to return; with three robots in the
  // catalogue it is one entry of four.
  _ロボットリスト.push_back(カードのテンプレート("特殊コモン-失敗作"));
  return random().pick(_ロボットリスト);
}

void ロボットを集める() {
  音(効果音::ロボ起動);
  控えを総入れ替え(ランダムなロボット);
}

void メンテナンス(発動 s) {
  音(効果音::機械の調整);
  テンプレートを強化(s.量(), "ロボット");
  控え().タイプ("ロボット").強化(s.量(), {.エフェクト = "バフ-白"});
}

/// False when it is no charge skill, or is ready already. It goes no further than ready.
bool チャージを進める(Ref<スキルの処理> スキル, int 歩み) {
  if (!スキル->チャージスキルである() || スキル->_チャージポイント < 1) return false;
  // With 2 points left and 3 steps to take, this stops at 0.
  スキル->チャージを(std::max(0, スキル->_チャージポイント - 歩み));
  return true;
}

// A next skill that can still charge gets the charge and nothing else. The extra damage goes to a
// キャノン that チャージを進める turned down, on top of what it already had.
void 自動化(発動 s) {
  const auto 次 = s.次のスキル();
  if (!次) return;
  if (チャージを進める(次, s.量())) {
    音(効果音::チャージ);
  } else if (含む(次->name(), "キャノン")) {
    足す(次->_このスキルの追加ダメージ, s.量(2));
    音(効果音::装填);
  }
}

void 効率化(const std::vector<Object>& スキルたち, int 歩み) {
  bool 進んだ = false;
  // The |= does not short-circuit, so skills after the first success are advanced too; the show
  // then plays once at most.
  for (const Object 物 : スキルたち) 進んだ |= チャージを進める(物.get<スキルの処理>(), 歩み);
  if (進んだ) リーダーに見せる({効果音::チャージ, "チャージ-緑"});
}

void 値切り(発動 s) {
  リーダーに見せる({効果音::取引成立, "紙吹雪"});
  足す(状態::_コイン割引, s.量());
}

const 効果表<スキル効果> 表{
    {"Bコモン-メック集合", {[](発動, 手順& 順) { 順.一手(ロボットを集める, 1.25F); }}},
    {"Bアンコ-メンテナンス", {メンテナンス}},

    {"Bアンコ-自動化", {自動化}},
    {"Bレア-効率化", {[](発動 s) { 効率化(盤面._スキルスロット.children(), s.量()); }}},
    {"Bレジェンド-超効率化", {[](発動 s) { 効率化(所持スキル(), s.量()); }}},

    {"Bコモン-値切り", {値切り}},
    {"Bコモン-お披露目", コインのスキル()},
    {"Bアンコ-開発", {[](発動 s) { コインの雨(s.量()); }}},
    {"Bコモン-AED", {[](発動 s) { ライフを足す(s.量()); }}},
};

}  // namespace
}  // namespace game
