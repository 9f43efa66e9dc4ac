// Stage 2: curse items, and tricks with everybody's power.

#include "スクリプト/ボススキル/定番.h"
#include "スクリプト/ボススキルの処理.h"

namespace game {
namespace {

/// A curse item, unless the entry's amount of skills have fired this turn.
const ボススキル効果 譲渡{
    .効果 = [](const 技&) { 呪いアイテムを渡す(); },
    .文 = {"ランダムな呪物を譲渡する\n{量}回スキルを発動すると\n防ぐことができる（[あと{現在}回|効果無効！]）",
           "Give a random Cursed Item to you. If your skills have been activated {量回}this turn, negate this skill. "
           "([{現在} more|Negated!])"},
    .現在 = [](const 技& s) { return s.量 - 状態::_このターン発動したスキル数; },
    .防げる = true};

// Swaps the powers of two different random enemies.
void マジカルスワップ(const 技&) {
  // With fewer than two enemies there is no partner, so not even the sound is played.
  if (敵().数() < 2) return;
  音(効果音::入れ替え);
  const 対象 甲 = 敵().ランダム();
  const 対象 乙 = 敵().以外(甲.列).ランダム();
  // Kept because the next line overwrites it: with powers 3 and 8 the two end at 8 and 3, while
  // without this copy both would end at 8.
  const int 甲のパワー = 甲.パワー();
  甲.パワーを(乙.パワー(), {無音, "ワープ-紫"});
  乙.パワーを(甲のパワー, {無音, "ワープ-紫"});
}

// Weakest and strongest are looked up separately, so a lone enemy receives both effects.
void 悪魔化(const 技&) {
  道連れを与える(敵().最弱(), {効果音::悪魔の変化, "バフ-紫"});
  追撃を与える(敵().最強(), {効果音::悪魔の変化, "バフ-緑"});
}

// The three 譲渡 cards share one row, but the amount is looked up under each card's own name, so
// their thresholds can differ.
const ボススキルの表 表{
    {"ステージ2C-譲渡1", 譲渡},
    {"ステージ2C-譲渡2", 譲渡},
    {"ステージ2C-譲渡3", 譲渡},
    {"ステージ2C-ウインク",
     {.効果 =
          [](const 技& s) {
            // s.現在 is at least 1 here, because 防げる voids the skill at 0. The sound is asked for
            // once for the whole group, and the damage itself is silent.
            味方().ランダム(s.現在).一度鳴らす(効果音::霊の嘆き).ダメージ(s.ダメージ, {無音, "ハート-紫"});
          },
      .文 = {"ランダムな敵{量}体に{ダメージ}ダメージを与える\nこのターンプレイしたヘンタイの数だけ\n"
             "対象が1少なくなる（[現在{現在}体|効果無効！]）",
             "Deal {ダメージ} damage to {量} random enemies.\n"
             "Reduce the target by 1 for each Pervert you have played this turn. ([current {現在}|Negated!])"},
      .現在 = [](const 技& s) { return s.量 - 状態::_このターンプレイしたヘンタイの数; },
      .防げる = true,
      .数える旗 = &ボススキルの処理::_ウインク}},
    {"ステージ2C-マジカルスワップ", {マジカルスワップ}},
    {"ステージ2C-カーニバル",
     {[](const 技&) { 味方().一度鳴らす(効果音::入れ替え).パワーを(味方().平均パワー(), {無音, "ワープ-黄"}); }}},
    {"ステージ2C-マジカルサークル",
     {[](const 技& s) { 敵().列({1, 5}).強化(s.バフ, {効果音::ジンクス, "儀式-紫"}); },
      {"1列目と5列目の仲間に\n{バフ}パワーを与える",
       "Give {バフ} power to the allies\nin the 1st row and the 5th row."}}},
    {"ステージ2C-悪魔化", {悪魔化}},
    {"ステージ2C-微笑",
     {[](const 技& s) { 弱点を突く("カリスマ", s.ダメージ, {効果音::妖しい魔法, "魔術-青"}); },
      {"全ての敵に{ダメージ}ダメージを与える\nカリスマにはさらに\n{ダメージ}ダメージを与える",
       "Deal {ダメージ} damage to all enemies.\nIf they are Celebrities, deal \n{ダメージ} additional damage."}}},
    {"ステージ2C-デクマクマヤコン", ランダムに強化({効果音::闇の呪文, "魔法-紫"})},
};

}  // namespace
}  // namespace game
