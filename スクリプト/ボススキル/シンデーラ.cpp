// Stage 4: halves power instead of dealing damage, so no reduction helps against her.

#include "スクリプト/ボススキル/定番.h"

namespace game {
namespace {

void 悪魔のささやき(const 技& s) {
  // The check precedes the sound, so an unreachable hand means a silent skill.
  if (!控えに手が届く()) return;
  // One sound for the whole hand; the effect on the cards is silent.
  音(110);
  控え().パワーを(s.量, {無音, "デス-紫"});
}

void ゾンビパンデミック(const 技&) {
  // Both sides are then halved in a single call, the boss's own included.
  音(93);
  (味方() + 敵()).半減({無音, "煙2-緑"});
}

// Halving rounds up, so 5 becomes 3. The デッドライジング rows must keep 抽選::二列, because effect and text
// both use the second row. The 腐食 rows filter by parity before they draw, so a match is hit if
// there is one.
const ボススキルの表 表{
    {"ステージ4B-脆弱化 Lv1", {[](const 技&) { 味方().最弱().半減({90, "魔術-白"}); }}},
    {"ステージ4B-脆弱化 Lv2",
     {[](const 技& s) { 味方(s.列).半減({90, "魔術-白"}); },
      {"{列}列目の敵のパワーを半分にする\n（端数切り上げ）",
       "Halve the power of the enemy\nin the {列}{th} row. (round up)"}}},
    {"ステージ4B-脆弱化 Lv3", {[](const 技&) { 味方().最強().半減({90, "魔術-白"}); }}},
    {"ステージ4B-デッドライジング1",
     {[](const 技& s) { 二列の味方(s).奇数().パワーを(0, {95, "デス-青"}); },
      {"{列}列目と{列2}列目のの敵のパワーが\n奇数の場合ダウンさせる",
       "If the enemies in the rows {列} and {列2}\nhave odd power, take down them."},
      抽選::二列}},
    {"ステージ4B-デッドライジング2",
     {[](const 技& s) { 二列の味方(s).偶数().パワーを(0, {95, "デス-青"}); },
      {"{列}列目と{列2}列目のの敵のパワーが\n偶数の場合ダウンさせる",
       "If the enemies in the rows {列} and {列2}\nhave even power, take down them."},
      抽選::二列}},
    {"ステージ4B-憑依", {[](const 技&) { 他のタイプの味方("メンヘラ").ランダム().半減({110, "幽霊"}); }}},
    {"ステージ4B-悪魔のささやき", {悪魔のささやき}},
    {"ステージ4B-ゾンビパンデミック", {ゾンビパンデミック}},
    {"ステージ4B-腐食1", {[](const 技&) { 味方().奇数().ランダム().半減({98, "毒液2-紫"}); }}},
    {"ステージ4B-腐食2", {[](const 技&) { 味方().偶数().ランダム().半減({98, "毒液2-紫"}); }}},
};

}  // namespace
}  // namespace game
