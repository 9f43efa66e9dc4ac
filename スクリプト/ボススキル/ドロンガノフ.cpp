// Stage 5: hides in smoke on three turns, and strikes hard on the other two.

#include "スクリプト/ボススキル/定番.h"

namespace game {
namespace {

// Smoke is the whole effect: no ally, enemy or counter changes.
void どろん(const 技&) { ボスに見せる({効果音::煙と消える, "煙2-白"}); }

void ウォークライ(const 技& s) {
  // Each enemy shows its own effect here, so the buff that follows needs none.
  for (const 対象 者 : 敵()) 追撃を与える(者, {効果音::パワー急上昇, "太陽チャージ-赤-小"});
  敵().強化(s.バフ);
}

void 龍の舞(const 技& s) {
  // Uses the formula's result, not s.ダメージ, so legends soften the blow.
  味方().ダメージ(s.現在);
  中央に見せる({効果音::広い斬撃, "スラッシュ-黄"});
  // The second half of the slash is silent, because the first already brings the sound.
  中央に見せる({無音, "スラッシュ-黄b"});
}

// Allies are tested by rarity, hand cards by the word in their name.
int 場と控えのレジェンド() {
  return 味方().条件([](対象 者) { return レアリティが(者, "レジェンド"); }).数() +
         控え().条件([](対象 カード) { return 含む(カード.名前(), "レジェンド"); }).数();
}

// With damage 20 and amount 5, two legends bring 龍の舞 down to 10, whether on the field or in the
// hand.
const ボススキルの表 表{
    {"ステージ5A-どろん", {どろん}},
    {"ステージ5A-どろん2", {どろん}},
    {"ステージ5A-雷切", 一列を攻撃({効果音::雷, "落雷-黄"})},
    {"ステージ5A-津波", 全員を攻撃({効果音::大波, "波"})},
    {"ステージ5A-ウォークライ",
     {ウォークライ,
      {"全ての仲間に{バフ}パワーと\n追撃を付与する", "Give {バフ} power and Double Attack\nto all allies."}}},
    {"ステージ5A-大寒波",
     {.効果 = [](const 技& s) { 味方().ダメージ(s.現在, {効果音::氷結, "氷"}); },
      .文 = {"全ての敵に{ダメージ}ダメージを与える\n場のノウキンの数だけ\nダメージが{量}減る（現在{現在}ダメージ）",
             "Deal {ダメージ} damage to all enemies.\nReduce the damage by {量} for each\n"
             "Musclehead on the field. (current {現在})"},
      .現在 = [](const 技& s) { return s.ダメージ - s.量 * 味方().タイプ("ノウキン").数(); }}},
    {"ステージ5A-龍の舞",
     {.効果 = 龍の舞,
      .文 = {"全ての敵に{ダメージ}ダメージを与える\n場と控えのレジェンドの数だけ\nダメージが{量}減る（現在{現在}"
             "ダメージ）",
             "Deal {ダメージ} damage to all enemies.\n"
             "Reduce the damage by {量} for each legend on the field and in your hand. (current {現在})"},
      .現在 = [](const 技& s) { return s.ダメージ - s.量 * 場と控えのレジェンド(); }}},
};

}  // namespace
}  // namespace game
