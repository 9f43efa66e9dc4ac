/*
 * Carries a boss-skill card from its arrival in the slot to its effect. The object's name picks
 * its row in ボススキルの表, onStart scales the amounts and draws the targets, and 今の値 packs both into a
 * 技. The effect text and the skill read that same 技, so the text follows what the skill will do.
 * When _ボススキル発動 is called, it either runs the row's effect or marks the boss skill void for the
 * turn in the shared 状態.
 */
#include "スクリプト/ボススキルの処理.h"

#include "engine/content.h"
#include "engine/table.h"
#include "スクリプト/アイテムの処理.h"
#include "スクリプト/セーブとロードの処理.h"
#include "スクリプト/プレイモード.h"
#include "スクリプト/ボススキル/ボススキル効果.h"
#include "スクリプト/メニュー/メニューマネジャー.h"

namespace game {

COMPONENT_TABLE(ボススキルの処理) {
  MEMBERS(_ボススキルダメージ, _ボススキルバフ, _ランダムな列, _ランダムな列2, _果物, _果物2, _スキル効果テキスト,
          _メガトンパンチ, _ウインク, _封印, _最後の審判);
  FAMILY("_ランダムなタイプ#", _ランダムなタイプ, 1);
  TRANSIENT(_モードによらない);
}

namespace {

void 無効になる() {
  状態::_このターンのボススキル無効 = true;
  音(効果音::パワーが抜ける);
}

}  // namespace

void ボススキルの処理::onSceneCreated() {
  _スキル効果テキスト = テキスト(object(), "テキスト（スキル効果）");
  _果物 = 画像(object(), "果物");
  _果物2 = 画像(object(), "果物2");

  // The text keeps the row, so that an enlarged copy under another name reads the same.
  const ボススキル効果* 行 = ボススキルの表::探す(name());
  if (行 == nullptr || !行->文) return;
  if (翻訳が書いている(_スキル効果テキスト)) _文字の大きさ修正();
  _スキル効果テキスト->follow(
      [行](Object 文) { return 行->文.書く(文.parent().get<ボススキルの処理>()->今の値(*行)); });
}

void ボススキルの処理::_文字の大きさ修正() { 翻訳から引き継ぐ(テキスト(object(), "テキスト（スキル効果）")); }

void ボススキルの処理::onStart() {
  // Only a card lying directly in the slot draws and scales. Doing so again on a resumed run would
  // change its targets and raise its amounts a second time.
  if (object().parent() != 盤面._ボススキル || セーブとロードの処理::_途中再開用セーブデータあり) return;
  _ランダムな列 = random().pick(全列);
  モードで強化();
  if (const ボススキル効果* 行 = ボススキルの表::探す(name())) {
    標的を決める(*行);
    if (行->数える旗 != nullptr) *行->数える旗 = true;
  }
}

void ボススキルの処理::onDestroy() {
  const ボススキル効果* 行 = ボススキルの表::探す(name());
  if (行 != nullptr && 行->数える旗 != nullptr) *行->数える旗 = false;
}

void ボススキルの処理::モードで強化() {
  const プレイモード& このモード = 今のモード();
  // A mode of the kind そのまま leaves the amounts alone, as does a card that is marked as independent
  // of the mode.
  if (このモード.強化 == 強化の種類::そのまま || _モードによらない) return;
  const float 強化率 = このモード.ボススキルの強化率;
  _ボススキルダメージ = 切り上げ(_ボススキルダメージ, 強化率);
  _ボススキルバフ = 切り上げ(_ボススキルバフ, 強化率);
}

void ボススキルの処理::標的を決める(const ボススキル効果& 行) {
  const auto 選ぶ = [](const auto& 候補, int 数) { return 重複なしで選ぶ(std::vector(候補.begin(), 候補.end()), 数); };
  switch (行.標的) {
    case 抽選::一列: break;
    case 抽選::内側の一列: _ランダムな列 = random().range(2, 5); break;
    case 抽選::二列: {
      const auto 列 = 選ぶ(全列, 2);
      // The two picks never repeat, so front and back are different rows.
      _ランダムな列 = 列.front();
      _ランダムな列2 = 列.back();
      break;
    }
    case 抽選::果物: _果物->sprite = 果物の画像(random().pick(果物の種類)); break;
    case 抽選::果物二つ: {
      const auto 果物 = 選ぶ(果物の種類, 2);
      _果物->sprite = 果物の画像(果物.front());
      _果物2->sprite = 果物の画像(果物.back());
      break;
    }
    case 抽選::タイプ四つ: std::ranges::copy(選ぶ(タイプの種類, 4), _ランダムなタイプ.begin()); break;
  }
}

技 ボススキルの処理::今の値(const ボススキル効果& 行) const {
  const auto 果物の名前 = [](Ref<Image> 絵) { return std::string(絵 ? 絵->spriteName() : ""); };
  // An enlarged copy reads the entry of its original.
  const engine::Value& 項目 = engine::content("ボススキル", object().originalName());
  // Held at 0, so that a reduction of 6 against a damage of 4 does not give -2. The amount before
  // the reduction is kept beside it for skills that ignore the reduction.
  技 値{.ダメージ = std::max(0, 差(_ボススキルダメージ, 状態::_ボススキルダメージ軽減数)),
        .バフ = std::max(0, 差(_ボススキルバフ, 状態::_ボススキルバフ軽減数)),
        .軽減前 = _ボススキルダメージ,
        .量 = 項目の量(項目),
        .量2 = 項目["amount2"].asInt(),
        .列 = _ランダムな列,
        .列2 = _ランダムな列2,
        .果物 = 果物の名前(_果物),
        .果物2 = 果物の名前(_果物2),
        .タイプ = _ランダムなタイプ};
  // Has to come last, because the row's function reads 値.量. An amount of 2 with 3 counted gives 0,
  // which _ボススキル発動 takes as negated.
  if (行.現在) 値.現在 = std::max(0, 行.現在(値));
  return 値;
}

void ボススキルの処理::_ボススキル発動() const {
  // With at least one _煙玉 there is a one in three chance that the skill fails, drawn before
  // anything else is looked at.
  if (アイテムの処理::_煙玉 >= 1 && random().oneIn(3)) {
    無効になる();
    return;
  }
  const ボススキル効果* 行 = ボススキルの表::探す(name());
  if (状態::_このターンのボススキル無効 || 行 == nullptr) return;

  const 技 値 = 今の値(*行);
  if (行->防げる && 値.現在 == 0) {
    無効になる();
  } else {
    行->効果(値);
  }
}

}  // namespace game
