// Guns, bombs and the upgrades of their firepower.

#include "スクリプト/スキル効果/定番.h"

namespace game {
namespace {

// The steps are laid out before any of them runs, so the closing pause has to rest on a forecast;
// the coins wait for the real count after the hit.
void プランB(発動 s, 手順& 順) {
  const int _合計スキルダメージ = s.量();
  // Strictly greater, since an enemy at 8 struck for 8 is left with 0 and does not stay. The
  // forecast decides the pause alone, not the coins.
  const bool 全員残りそう = 敵().条件([=](対象 者) { return 者.パワー() > _合計スキルダメージ; }).数() == 5;
  順.一手([=] {
    敵陣に見せる({82, "爆発4大-黄"});
    敵().ダメージ(_合計スキルダメージ);
  });
  順.実行([] {
    if (敵().数() == 5) コインを足す(6);
  });
  if (全員残りそう) 順.待つ(0.35F);
}

// The raise is a step of its own behind the hit, so this activation's damage is read before the 4
// are added.
void メテオボンバー(発動 s, 手順& 順) {
  順.一手([s] {
    敵陣に見せる({76, "爆発4大-赤"});
    敵().ダメージ(s.量());
  });
  順.一手([] { 火力を上げる(4); });
}

void 最終兵器(発動) {
  敵陣に見せる({104, "大爆発-青"});
  敵を全滅させる();
}

// The total is fixed before the punch and dealt one point at a time, each with its own random
// pick: 140 means 140 hits of 1. Sound and flames come once, after the loop.
void 火炎弾(発動 s, 手順& 順) {
  順.一手([_ダメージ = s.量()] {
    const 対象たち 的 = 敵();
    for (int 点 = 0; 点 < _ダメージ; ++点) 的.ランダム().ダメージ(1);
    音(120);
    的.見せる({.エフェクト = "炎上"});
  });
}

void 捕獲兵器(発動 s) {
  const 対象 的 = 敵().最弱();
  的.ダメージ(s.量(), {85, "爆発3"});
  // The weakest enemy is picked before the hit and kept, so its power can be read afterwards: from
  // 30, a hit of 36 leaves -6 and pays 6 coins. Landing on exactly 0 pays nothing.
  if (的.パワー() < 0) コインを足す(差(0, 的.パワー()), {});
}

void 実践訓練(発動 s, 手順& 順) {
  順.一手([s] { 味方().ダメージ(s.量(), {82, "爆発2"}); }).一手([] { コインを足す(7); });
}

const 効果表<スキル効果> 表{
    {"Bコモン-火力上昇", {{}, [](発動 s) { 火力を上げる(s.量()); }}},
    {"Bレア-火力急上昇", {{}, [](発動 s) { 火力を上げる(s.量()); }}},

    {"Bコモン-ガトリング", 全ての敵を撃つ(ダメージ(1), {77, "爆発2"})},
    {"Bコモン-スパークボム", 全ての敵を撃つ(ダメージ(25), {68, "ボルト-白"})},
    {"Bコモン-空爆",
     {ダメージ(3),
      [](発動 s) { 敵().列({1, 3, 5}).ダメージ(s.量(), {82, "爆発2"}); },
      {"1・3・5列目の敵に\n{量}ダメージを与える", "Deal {量} damage to enemies\nin rows 1, 3 and 5."}}},
    {"Bアンコ-メテオボンバー",
     {ダメージ(4),
      メテオボンバー,
      {"全ての敵に{量}ダメージを与える\nその後 スキルが与えるダメージの量を4増やす\n"
       "（具体的な数値があるダメージスキルに限る）",
       "Deal {量} damage to all enemies.\nAfter that, Increase damage values dealt by skills\n"
       "by 4. (only damage skills with specific numbers)"}}},
    {"Bレア-電磁パルス",
     {{},
      [](発動 s) { 敵(s.対象列()).パワーを(1, {32, "ボルト-黄緑"}); },
      {"{列}列目の敵のパワーを1にする\n対象の列は毎ターン入れ替わる",
       "Reduce the power of the enemy in the {列}{th} row to 1. The target row changes each turn."}}},
    {"Bレア-火炎弾",
     {ダメージ(140),
      火炎弾,
      {"{量}ダメージを\nランダムな敵に振り分ける", "Distribute {量} damage randomly\namong all enemies."}}},
    {"Bレア-実践訓練",
     {ダメージ(0),
      実践訓練,
      {"場の味方全てに{量}ダメージを与える\n7コインを得る", "Deal {量} damage to all allies.\nGet 7 coins."}}},
    {"Bレジェンド-プランB",
     {ダメージ(8),
      プランB,
      {"全ての敵に{量}ダメージを与える\nその後敵が5体場に残っていた場合6コインを得る",
       "Deal {量} damage to all enemies.\nIf there are still 5 enemies on the field, get 6 coins."}}},
    {"Bレジェンド-捕獲兵器",
     {ダメージ(36),
      捕獲兵器,
      {"一番パワーの低い敵1体に{量}ダメージを与える\n敵がダウンした場合 余剰の数のコインを得る",
       "Deal {量} damage to the enemy with\nthe lowest power. If the enemy goes down,\n"
       "you get the excess amount in coins."}}},
    {"Bレジェンド-最終兵器", {{}, 最終兵器}},
};

}  // namespace
}  // namespace game
