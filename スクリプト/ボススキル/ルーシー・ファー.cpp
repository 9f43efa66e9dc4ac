// Stage 5: strikes allies, sacrifices and heals enemies, and curses the item slot.

#include "スクリプト/ボススキル/定番.h"
#include "スクリプト/ボススキルの処理.h"
#include "スクリプト/敵の処理.h"

namespace game {
namespace {

// The table sets 防げる, so this runs only when at least one target is left: with an amount of 3 and
// one ハンシャ on the field or in the hand, s.現在 is 2.
void 堕天(const 技& s) {
  const 対象たち 標的 = 敵().ランダム(s.現在);
  for (const 対象 者 : 標的.一度鳴らす(効果音::悪魔の変化)) 道連れを与える(者, {無音, "チャージ-紫"});
}

void 人身御供(const 技& s) {
  const 対象 生贄 = 敵(s.列);
  if (!生贄) return;
  // Taken before the power is set to 0 below, or the neighbours would be strengthened by nothing.
  const int パワー = 生贄.パワー();
  生贄.パワーを(0, {効果音::妖しい魔法, "幽霊"});
  // The table asks for 抽選::内側の一列, which never draws row 1, so there is a row on the left to
  // strengthen.
  敵().列({s.列 - 1, s.列 + 1}).強化(パワー, {無音, "チャージ-紫"});
}

/// One target, or the entry's second amount of them while the player has lives to spare.
void 漆黒の刃(const 技& s) {
  const 対象 一人目 = 味方().ランダム();
  一人目.ダメージ(s.ダメージ, {効果音::広い斬撃, "邪悪2"});
  // Below the threshold in s.量 the skill ends with the single strike above; at exactly that many
  // life points it goes on.
  if (状態::_ライフポイント < s.量) return;
  対象たち 残り = 味方().以外(一人目.列);
  // Starts at 1 because the first target counts towards s.量2: with 3, the loop strikes two more.
  // It ends early once nobody is left to strike.
  for (int 人数 = 1; 人数 < s.量2 && !残り.empty(); ++人数) {
    const 対象 次 = 残り.ランダム();
    次.ダメージ(s.ダメージ, {無音, "邪悪"});
    // Taking the struck row out of the pool keeps the same target from being drawn twice.
    残り = 残り.以外(次.列);
  }
}

/// Unlike other halvings, this one rounds what is taken up, not what is left.
void 最後の審判(const 技& s) {
  // Needed before the display, since 中央に見せる shows its effect even over an empty row.
  if (味方().empty()) return;
  中央に見せる({効果音::巨悪, "邪悪3"});
  // A power of 5 takes 3 damage and keeps 2.
  for (const 対象 者 : 味方().ランダム(s.現在)) 者.ダメージ(切り上げ(者.パワー(), 0.5F));
}

// The keys must equal the names of the card objects, by which ボススキルの処理 finds its row. A row
// without texts leaves the card's own text as it is.
const ボススキルの表 表{
    {"ステージ5C-邪悪なる力", {[](const 技&) { 敵().最強().倍({効果音::聖光, "儀式-紫"}); }}},
    {"ステージ5C-魂抽出",
     {[](const 技& s) { 味方(s.列).ダメージ(控え().合計パワー(), {効果音::闇の呪文, "十字-紫"}); },
      {"{列}列目の敵に\n控えのカードのパワーの合計値の\nダメージを与える",
       "Deal the enemy in the {列}{th} row the damage equal to the total power of cards in your hand."}}},
    {"ステージ5C-堕天",
     {.効果 = 堕天,
      .文 = {"ランダムな仲間{量}体に道連れを付与する\n場と控えのハンシャの数だけ\n"
             "対象が1少なくなる（[現在{現在}体|効果無効！]）",
             "Give Grudge to all allies.\nReduce the targets by 1 for each gangsta on the\n"
             "field and in your hand. ([current {現在} targets|Negated!])"},
      .現在 = [](const 技& s) { return s.量 - 場と控えの数("ハンシャ"); },
      .防げる = true}},
    {"ステージ5C-死の一閃", 最後のプレイを攻撃({効果音::呪文の爆発, "邪悪2"})},
    {"ステージ5C-人身御供",
     {人身御供,
      {"{列}列目の仲間をダウンさせる\nその列の両隣の仲間に\nダウンさせた仲間と同じパワーを与える",
       "Take down the ally in the {列}{th} row.\nGive its adjacent allies the power equal to the power of that ally."},
      抽選::内側の一列}},
    {"ステージ5C-洪水", 全員を攻撃({効果音::大波, "波"})},
    {"ステージ5C-漆黒の刃",
     {漆黒の刃,
      {"ランダムな敵1体に{ダメージ}ダメージを与える\nライフポイントが{量}以上なら\n対象がランダムな敵{量2}体になる",
       "Deal {ダメージ} damage to a random enemies.\n"
       "If your Health is {量} or higher, deal {ダメージ} damage to {量2} random enemies instead."}}},
    {"ステージ5C-ヒール", {[](const 技&) {
       // The power is set, not added to: an enemy at 2 with a _生成時のパワー of 6 goes to 6.
       for (const 対象 者 : 敵()) 者.パワーを(者.敵の中身()->_生成時のパワー, {効果音::ライフ回復, "ハート-紫"});
     }}},
    {"ステージ5C-アニミズム", {[](const 技&) { 呪いアイテムを渡す(); }}},
    {"ステージ5C-最後の審判",
     {.効果 = 最後の審判,
      .文 = {"ランダムな敵{量}体のパワーを半分にする\nこのターンプレイしたレジェンドカードの\n"
             "数だけ対象が1少なくなる（[現在{現在}体|効果無効！]）",
             "Halve the power of {量} random enemies.\n"
             "Reduce the targets by 1 each legend you have played this turn. ([current {現在} targets|Negated!])"},
      .現在 = [](const 技& s) { return s.量 - 状態::_このターンプレイしたレジェンドカードの数; },
      .防げる = true,
      .数える旗 = &ボススキルの処理::_最後の審判}},
};

}  // namespace
}  // namespace game
