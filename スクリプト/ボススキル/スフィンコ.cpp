// Stage 3: takes what the player owns, and turns the hand's power against them.

#include "スクリプト/アイテム消去.h"
#include "スクリプト/スキルの処理.h"
#include "スクリプト/ボススキル/定番.h"
#include "スクリプト/ボススキルの処理.h"

namespace game {
namespace {

// Shared by all rows that take an item. Without candidates it returns before the effect and the
// draw, as there would be nothing to pick.
void 一つ奪う(const std::vector<Object>& 候補, std::string_view エフェクト) {
  if (候補.empty()) return;
  アイテム欄に見せる({48, エフェクト});
  アイテム消去::アイテムを奪う(random().pick(候補));
}

void 安物を奪う(const 技&) {
  // A list of its own, so erasing from it narrows the choice without touching the slots.
  std::vector<Object> 候補 = 盤面._アイテムスロット.children();
  // Rarity is judged by the item's object name; items whose names hold neither word drop out.
  std::erase_if(候補, [](Object 物) { return !含む(物.name(), "コモン") && !含む(物.name(), "アンコ"); });
  一つ奪う(候補, "デス-白");
}

// Takes down allies of exactly these two types, however strong they are.
void 裁き(const 技&) {
  const auto 罪人 = [](対象 者) { return 者.タイプ() == "ヘンタイ" || 者.タイプ() == "ハンシャ"; };
  味方().条件(罪人).パワーを(0, {効果音::広い斬撃, "スラッシュ2-青"});
}

void ホルスの左目(const 技&) {
  // Leaves before the sound, since an empty hand has no weakest card to read.
  if (控え().empty()) return;
  音(効果音::呪いが巻きつく);
  // Every enemy gains the power of the weakest card: a hand of 2, 5 and 7 gives each of them 2.
  敵().強化(控え().最弱().パワー(), {無音, "チャージ-緑"});
}

void ホルスの右目(const 技&) {
  // The strongest card counts, but one random enemy alone gains. An empty hand fails the
  // condition, and nothing is shown.
  if (const 対象 カード = 控え().最強()) 敵().ランダム().強化(カード.パワー(), {効果音::呪いが巻きつく, "チャージ-赤"});
}

void 完封(const 技&) {
  // An empty skill slot yields no component, so the skill then passes without sound.
  const auto スキル = 盤面._スキルスロット.child(0).get<スキルの処理>();
  if (!スキル) return;
  音(効果音::眠り);
  スキル->_忘却();
}

void ファラオの呪い(const 技& s) {
  音(効果音::禁断の儀式);
  味方().ダメージ(s.ダメージ, {無音, "幽霊"});
  信用を奪う(s.量, {無音, "幽霊"});
}

// In the rows with 防げる, 現在 is how many more plays or skills are needed: with an amount of 2, one
// leaves 1 and the second makes the skill void. 封印 counts カリスマ plays instead of skills, and raises
// its flag while it is in the slot. 滅却 draws from all items, not just the cheap ones.
const ボススキルの表 表{
    {"ステージ3C-消却",
     {.効果 = 安物を奪う,
      .文 = {"ランダムなコモン・アンコモンの\nアイテムを削除する {量}回スキルを\n"
             "発動すると防ぐことができる（[あと{現在}回|効果無効！]）",
             "Remove your common or uncommon item\nrandomly. If your skills have been activated\n"
             "{量} times this turn, negate this skill. ([{現在} more|Negated!])"},
      .現在 = [](const 技& s) { return s.量 - 状態::_このターン発動したスキル数; },
      .防げる = true}},
    {"ステージ3C-封印",
     {.効果 = 安物を奪う,
      .文 = {"ランダムなコモン・アンコモンの\nアイテムを削除する {量}回カリスマを\n"
             "[プレイすると|]防ぐことができる（[あと{現在}回|効果無効！]）",
             "Remove your common or uncommon item\nrandomly. If Celebrity cards have been played\n"
             "{量} times this turn, negate this skill. ([{現在} more|Negated!])"},
      .現在 = [](const 技& s) { return s.量 - 状態::_このターンプレイしたカリスマの数; },
      .防げる = true,
      .数える旗 = &ボススキルの処理::_封印}},
    {"ステージ3C-滅却",
     {.効果 = [](const 技&) { 一つ奪う(盤面._アイテムスロット.children(), "デス-黒"); },
      .文 = {"ランダムなアイテムを削除する\n{量}回スキルを発動すると\n防ぐことができる（[あと{現在}回|効果無効！]）",
             "Remove your item randomly.\nIf your skills have been activated {量} times\n"
             "this turn, negate this skill. ([{現在} more|Negated!])"},
      .現在 = [](const 技& s) { return s.量 - 状態::_このターン発動したスキル数; },
      .防げる = true}},
    {"ステージ3C-裁き", {裁き}},
    {"ステージ3C-ホルスの左目", {ホルスの左目}},
    {"ステージ3C-ホルスの右目", {ホルスの右目}},
    {"ステージ3C-ホルスの両目",
     {[](const 技& s) { 敵(s.列).強化(控え().合計パワー(), {効果音::呪いが巻きつく, "チャージ-青"}); },
      {"控えのカードのパワーの合計値と\n同じ数のパワーを\n{列}列目の仲間に与える",
       "Give the ally in the {列}{th} row power\nequal to the total power of the cards\nin your hand."}}},
    {"ステージ3C-太陽光線", 最後のプレイを攻撃({効果音::光線, "太陽チャージ-黄-小"})},
    {"ステージ3C-完封", {完封}},
    {"ステージ3C-ファラオの呪い",
     {ファラオの呪い,
      {"全ての敵に{ダメージ}ダメージを与える\n信用ポイントを{量}下げる",
       "Deal {ダメージ} damage to all enemies.\nReduce your Trust Levels by {量}."}}},
};

}  // namespace
}  // namespace game
