// Stage 2: plasma, rockets, and spy robots slipped into the hand.

#include "スクリプト/ボススキル/定番.h"

namespace game {
namespace {

/// Its sound plays even when there is no card to take.
void 侵入(対象 カード) {
  // Asked for each card anew, since the overload for several cards comes through here too.
  if (!控えに手が届く()) return;
  音(効果音::ロボ起動);
  お邪魔ロボにする(カード);
}

// Runs the single-card version on each, so the sound is requested once per card. Unlike that
// version, an empty group makes no sound.
void 侵入(const 対象たち& カードたち) {
  for (const 対象 カード : カードたち) 侵入(カード);
}

// Where a row has a formula, its effect deals or gives s.現在, the same number the text shows.
// にんじんロケット with damage 9 and amount 2 drops to 3 when three オタク are on the field or in the hand.
const ボススキルの表 表{
    {"ステージ2A-追尾システム",
     {.効果 = [](const 技& s) { 敵().強化(s.現在, {効果音::ロボ起動, "バフ-青"}); },
      .文 = {"全ての仲間にこのターン通常交代した\nカードの数と同じ数のパワーを与える\n（現在{現在}ダメージ）",
             "Give all allies power equal to the number\nof cards you swapped this turn.\n(current {現在})"},
      .現在 = [](const 技&) { return 状態::_このターン交代したカードの数; }}},
    {"ステージ2A-プラズマ",
     {[](const 技& s) { 弱点を突く("ロボット", s.ダメージ, {効果音::電撃, "ボルト-黄緑"}); },
      {"全ての敵に{ダメージ}ダメージを与える\nロボットにはさらに\n{ダメージ}ダメージを与える",
       "Deal {ダメージ} damage to all enemies.\nIf they are Robots, deal {ダメージ} additional damage."}}},
    {"ステージ2A-侵入1",
     {[](const 技& s) { 侵入(控え(s.列)); },
      {"{列}列目の控えのカードを\nお邪魔ロボと入れ替える",
       "Replace the {列}{th} card in your hand with a random Spy Robot."}}},
    {"ステージ2A-侵入2", {[](const 技&) { 侵入(控え().最強()); }}},
    {"ステージ2A-侵入3", {[](const 技&) { 侵入(控え().奇数()); }}},
    {"ステージ2A-侵入4", {[](const 技&) { 侵入(控え().偶数()); }}},
    {"ステージ2A-にんじんロケット",
     {.効果 = [](const 技& s) { 味方().ダメージ(s.現在, {効果音::砲弾炸裂, "爆発-赤"}); },
      .文 = {"全ての敵に{ダメージ}ダメージを与える\n場と控えのオタクの数だけ\nダメージが{量}減る（現在{現在}ダメージ）",
             "Deal {ダメージ} damage to all enemies. Reduce the damage by {量} for each Nerd on the field and in your "
             "hand. (current {現在} damage)"},
      .現在 = [](const 技& s) { return s.ダメージ - s.量 * 場と控えの数("オタク"); }}},
    {"ステージ2A-プラズマガン", 一列を攻撃({効果音::電撃, "ボルト-青"})},
    {"ステージ2A-プラズマグレネード",
     {.効果 =
          [](const 技& s) {
            // The blast is shown once in the centre, so the two hits below carry no effect of
            // their own.
            中央に見せる({効果音::爆弾, "魔法爆発ワイド-青"});
            味方(3).ダメージ(s.ダメージ);
            // The neighbours take 6 less than the middle: 10 there means 4 here, and 6 or less
            // means nothing.
            味方().列({2, 4}).ダメージ(s.現在);
          },
      .文 = {"3列目の敵に{ダメージ}ダメージを与え\n2列目4列目の敵に\n{現在}ダメージを与える",
             "Deal {ダメージ} damage to the enemy\n"
             "in the 3rd row. Deal {現在} damage to the enemies in the 2nd and 4th rows."},
      .現在 = [](const 技& s) { return s.ダメージ - 6; }}},
    {"ステージ2A-フル装備", {[](const 技& s) {
       // The entry's amount is the number of enemies drawn here, not a strength.
       for (const 対象 者 : 敵().ランダム(s.量)) 追撃を与える(者, {効果音::装填, "バフ-赤"});
     }}},
};

}  // namespace
}  // namespace game
