// Stage 5: fire and judgment on the whole field.

#include "スクリプト/ボススキル/定番.h"

namespace game {
namespace {

/// A rain of single points, which goes on falling on an ally that has none left.
ボススキル効果 炎陣() {
  // Both 炎陣 rows share this one builder, so effect and text stay alike.
  return {
      [](const 技& s) {
        // When reductions leave no damage, the blaze is not shown either.
        if (s.ダメージ < 1) return;
        中央に見せる({効果音::火炎嵐, "大炎上"});
        // Draws a new ally for every point: a damage of 3 means three draws, which may all land on
        // the same ally.
        for (int i = 0; i < s.ダメージ; ++i) 味方().ランダム().ダメージ(1);
      },
      {"{ダメージ}ダメージを\n敵にランダムに振り分ける", "Distribute {ダメージ} damage randomly among all enemies."}};
}

/// One slash shows, on the leftmost of those that it hits.
void 連撃(const 技& s) {
  // The draw is kept in a variable, so that damage and slash concern the same allies. With an
  // amount of 3 and one skill activated this turn, two are drawn.
  const 対象たち 標的 = 味方().ランダム(s.現在);
  // Must come before the search for the leftmost, because std::ranges::min has no result for an
  // empty range.
  if (標的.empty()) return;
  標的.ダメージ(s.ダメージ);
  std::ranges::min(標的, {}, &対象::列).見せる({効果音::巨大な刃, "スラッシュ2-黄"});
}

void 地盤沈下(const 技& s) {
  味方().ダメージ(s.ダメージ, {効果音::地割れ, "岩攻撃"});
  // Life equal to the amount already brings the second blow, which has no picture or sound of its
  // own.
  if (状態::_ライフポイント >= s.量) 味方().ダメージ(s.ダメージ);
}

void 紅蓮地獄(const 技& s) {
  味方().条件([](対象 者) { return !レアリティが(者, "レジェンド"); }).ダメージ(s.ダメージ);
  中央に見せる({効果音::地獄の炎, "大炎上2"});
}

// 超音波 deals the result of its formula: with damage 8 and amount 2, three robots in the hand leave
// 2, and five leave 0.
const ボススキルの表 表{
    {"ステージ5B-炎陣1", 炎陣()},
    {"ステージ5B-炎陣2", 炎陣()},
    {"ステージ5B-超音波",
     {.効果 = [](const 技& s) { 味方().ダメージ(s.現在, {効果音::腐敗, "魔術-青"}); },
      .文 = {"全ての敵に{ダメージ}ダメージを与える\n控えのロボットの数だけ\nダメージが{量}減る（現在{現在}ダメージ）",
             "Deal {ダメージ} damage to all enemies.\nReduce the damage by {量} for each Robot\n"
             "cards in your hand. (current {現在})"},
      .現在 = [](const 技& s) { return s.ダメージ - s.量 * 控え().タイプ("ロボット").数(); }}},
    {"ステージ5B-鉄槌", 一列を攻撃({効果音::必殺の斬撃, "打撃2-ピンク"})},
    {"ステージ5B-鬼斬り1", 果物なしを攻撃({効果音::素早い刃, "スラッシュ2-黄"})},
    {"ステージ5B-鬼斬り2", 果物なしを攻撃({効果音::素早い刃, "スラッシュ2-黄"})},
    {"ステージ5B-連撃",
     {.効果 = 連撃,
      .文 = {"ランダムな敵{量}体に{ダメージ}ダメージを与える\nこのターン発動したスキルの数だけ\n"
             "対象が1少なくなる（[現在{現在}体|効果無効！]）",
             "Deal {ダメージ} damage to {量} random enemies.\nReduce the targets by 1 each skill you have\n"
             "activated this turn. ([current {現在} targets|Negated!])"},
      .現在 = [](const 技& s) { return s.量 - 状態::_このターン発動したスキル数; },
      .防げる = true}},
    {"ステージ5B-地盤沈下",
     {地盤沈下,
      {"全ての敵に{ダメージ}ダメージを与える\nライフポイントが{量}以上なら\nさらに{ダメージ}ダメージを与える",
       "Deal {ダメージ} damage to all enemies. If your\nhealth is {量} or higher, deal {ダメージ}\n"
       "additional damage to all enemies."}}},
    {"ステージ5B-天変地異",
     {.効果 = [](const 技& s) { 味方().果物(s.果物).パワーを(0, {効果音::風雨, "ハリケーン"}); }, .標的 = 抽選::果物}},
    {"ステージ5B-紅蓮地獄",
     {紅蓮地獄,
      {"全てのレジェンド以外の敵に\n{ダメージ}ダメージを与える",
       "Deal {ダメージ} damage to all enemies except legends."}}},
};

}  // namespace
}  // namespace game
