// Stage 2: heavy blows, most of which the player can soften during the turn.

#include "スクリプト/ボススキル/定番.h"
#include "スクリプト/ボススキルの処理.h"

namespace game {
namespace {

// Shared by the three punches, which differ in the formula behind s.現在. It must deal that number
// and not s.ダメージ, or the player's counterplay would change the text but not the blow. With damage
// 20, amount 4 and three cards counted, the ally takes 8; from five on it takes nothing.
void パンチ(const 技& s) { 味方(s.列).ダメージ(s.現在, {効果音::巨人の拳, "岩攻撃"}); }

// メガトンパンチ counts インテリ played this turn, and raises a flag while it is in the slot; ギガトンパンチ counts
// those standing on the field, so losing one raises the damage again. The 叩きつけ rows pick the row
// as a group so that the parity filter can empty it, and then nothing happens. 癇癪 asks for its
// sound once for all targets and keeps the effect on each silent.
const ボススキルの表 表{
    {"ステージ2B-叩きつけ1",
     {[](const 技& s) { 味方().列({s.列}).奇数().パワーを(0, {効果音::打撃, "打撃-黄緑"}); },
      {"{列}列目の敵が奇数なら\nそれをダウンさせる",
       "If the enemy in the {列}{th} row has\nodd power, take down that enemy."}}},
    {"ステージ2B-叩きつけ2",
     {[](const 技& s) { 味方().列({s.列}).偶数().パワーを(0, {効果音::打撃, "打撃-黄緑"}); },
      {"{列}列目の敵が偶数なら\nそれをダウンさせる",
       "If the enemy in the {列}{th} row has\neven power, take down that enemy."}}},
    {"ステージ2B-メガトンパンチ",
     {.効果 = パンチ,
      .文 =
          {"{列}列目の敵に{ダメージ}ダメージを与える\nインテリをプレイする度\nダメージが{量}減る（現在{現在}ダメージ）",
           "Deal {ダメージ} damage to the enemy in the {列}{th} row.\n"
           "Reduce the damage by {量} for each time you play Intellectual cards. (current {現在} damage)"},
      .現在 = [](const 技& s) { return s.ダメージ - s.量 * 状態::_このターンプレイしたインテリの数; },
      .数える旗 = &ボススキルの処理::_メガトンパンチ}},
    {"ステージ2B-激怒", 全員を攻撃({効果音::鋭い打撃, "打撃-紫"})},
    {"ステージ2B-突撃", 二列を攻撃({効果音::痛い衝突, "打撃-紫"})},
    {"ステージ2B-ギガトンパンチ",
     {.効果 = パンチ,
      .文 = {"{列}列目の敵に{ダメージ}ダメージを与える\n場のインテリの数だけ\nダメージが{量}減る（現在{現在}ダメージ）",
             "Deal {ダメージ} damage to the enemy in the {列}{th} row.\n"
             "Reduce the damage by {量} for each Intellectual on the field. (current {現在} damage)"},
      .現在 = [](const 技& s) { return s.ダメージ - s.量 * 味方().タイプ("インテリ").数(); }}},
    {"ステージ2B-激昂",
     {[](const 技& s) { 弱点を突く("オタク", s.ダメージ, {効果音::鋭い打撃, "打撃-青"}); },
      {"全ての敵に{ダメージ}ダメージを与える\nオタクにはさらに\n{ダメージ}ダメージを与える",
       "Deal {ダメージ} damage to all enemies.\nIf they are Nerds,\nDeal {ダメージ} additional damage."}}},
    {"ステージ2B-癇癪",
     {[](const 技& s) { 味方().ランダム(s.量).一度鳴らす(効果音::乱打).ダメージ(s.ダメージ, {無音, "打撃-青"}); },
      {"ランダムな敵{量}体に\n{ダメージ}ダメージを与える", "Deal {ダメージ} damage to {量} random enemies."}}},
    {"ステージ2B-テラトンパンチ",
     {.効果 = パンチ,
      .文 = {"{列}列目の敵に{ダメージ}ダメージを与える\n信用ポイントの数だけ\nダメージが{量}減る（現在{現在}ダメージ）",
             "Deal {ダメージ} damage to the enemy in the {列}{th} row.\n"
             "Reduce the damage by {量} for each Trust Level. (current {現在} damage）"},
      .現在 = [](const 技& s) { return s.ダメージ - s.量 * 状態::_信用ポイント; }}},
    {"ステージ2B-大暴れ",
     {.効果 = [](const 技& s) { 味方().ダメージ(s.現在, {効果音::乱打, "打撃-黄"}); },
      .文 = {"全ての敵に{ダメージ}ダメージを与える\nスキルを発動する度\nダメージが{量}減る（現在{現在}ダメージ）",
             "Deal {ダメージ} damage to all enemies.\n"
             "Reduce the damage by {量} for each skill you have activated this turn. (current {現在} damage)"},
      .現在 = [](const 技& s) { return s.ダメージ - s.量 * 状態::_このターン発動したスキル数; }}},
};

}  // namespace
}  // namespace game
