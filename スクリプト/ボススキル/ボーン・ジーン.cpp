// Stage 1: wears down the hand and the purse, and curses allies.

#include "スクリプト/カードプレイ時の処理.h"
#include "スクリプト/ボススキル/定番.h"

namespace game {
namespace {

// Uses the damage before the player's reductions, in effect and text alike, so those do not
// protect the hand.
ボススキル効果 腐敗の霧() {
  return {[](const 技& s) {
            if (!控えに手が届く()) return;
            // Shown once at the middle place for the whole hand.
            控え(3).場所に見せる({効果音::霧, "煙-紫"});
            控え().弱化(s.軽減前);
          },
          {"控えの全てのカードのパワーを\n{軽減前}下げる（0以下にはならない）",
           "Reduce the power of cards\nin your hand by {軽減前}. (minimum 1)"}};
}

void 嘆きの共鳴(const 技& s) {
  味方().タイプ("メンヘラ").パワーを(s.量, {効果音::霊の嘆き, "幽霊"});
  // Allies are affected even when the hand is out of reach.
  if (控えに手が届く()) 控え().タイプ("メンヘラ").パワーを(s.量, {効果音::霊の嘆き, "幽霊"});
}

/// The ally still fights this turn's battle, and falls after it.
void 呪う(対象 者) {
  // The drawn row may be empty, and without allies there is no weakest or strongest.
  if (!者) return;
  者.見せる({効果音::妖しい魔法, "魔術-紫"});
  盤面._味方の列[者.列]->_ターン開始時ダウン = true;
}

// ボーンアタック borrows the effect of a standard one-row attack but brings its own text. The three 邪念
// rows differ only in whom they hand to 呪う.
const ボススキルの表 表{
    {"ステージ1B-腐敗の霧1", 腐敗の霧()},
    {"ステージ1B-腐敗の霧2", 腐敗の霧()},
    {"ステージ1B-嘆きの共鳴", {嘆きの共鳴}},
    {"ステージ1B-怨恨1", {[](const 技& s) { 次のコインを足す(-s.量, {効果音::腐敗, "幽霊"}); }}},
    {"ステージ1B-怨恨2", {[](const 技& s) { 次のコインを足す(-s.量, {効果音::腐敗, "幽霊"}); }}},
    {"ステージ1B-邪念1", {[](const 技&) { 呪う(味方().最弱()); }}},
    {"ステージ1B-邪念2",
     {[](const 技& s) { 呪う(味方(s.列)); },
      {"{列}列目の敵に呪いをかける\nそれは次のターン開始時ダウンする",
       "Put a curse on the enemy\nin the {列}{th} row. That enemy will go down next turn."}}},
    {"ステージ1B-邪念3", {[](const 技&) { 呪う(味方().最強()); }}},
    {"ステージ1B-ボーンアタック",
     {一列を攻撃({効果音::打撃, "打撃-紫"}).効果,
      {"{列}列目の敵に{ダメージ}ダメージを与える", "Deal {ダメージ} damage to the enemy\nin the {列}{th} row."}}},
    {"ステージ1B-ボーンスラッシュ",
     {[](const 技& s) {
        中央に見せる({効果音::広い斬撃, "スラッシュ-紫"});
        // The slash above covers the whole field once, so the damage carries no effect.
        他のタイプの味方("メンヘラ").ダメージ(s.ダメージ);
      },
      {"メンヘラ以外の\n全ての敵に{ダメージ}ダメージを与える", "Deal {ダメージ} damage to all enemies\nexcept Emos."}}},
};

}  // namespace
}  // namespace game
