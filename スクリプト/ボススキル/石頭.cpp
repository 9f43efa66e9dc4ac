// Stage 4: burns and crushes the allies, and drives his staff on.

#include "スクリプト/ボススキル/定番.h"

namespace game {
namespace {

// Three fruits and an amount of 2 make 6; without fruits the result is 0.
int 果物の数だけ(対象 者, int 量) { return 積(static_cast<int>(者.果物().size()), 量); }

/// Shows nothing where it does no harm.
void 果物ごとつぶす(対象 者, int 量, 演出 見た目) {
  if (const int 合計 = 果物の数だけ(者, 量); 合計 > 0) 者.ダメージ(合計, 見た目);
}

// Shared by the two skills that send an ally of the boss out, which differ in how they choose it
// and in the sound.
void 派遣する(対象 者, int 量, int 音の番号) {
  constexpr float _敵のスケール = 0.15F;
  constexpr float _tween時間 = 0.35F;
  // The drawn row may hold nobody, and the steps below animate the object itself.
  if (!者) return;
  追撃を与える(者, {音の番号, "チャージ-黄"});
  play(punchScale(者.物(), _敵のスケール, _tween時間, 5));
  者.強化(量);
}

void 閃光(const 技& s) {
  音(効果音::砕ける閃光);
  味方(s.列).ダメージ(s.ダメージ, {無音, "十字2-白"});
  // Here s.量 is the power that the card ends up with, not an amount taken off as in 落雷. The field
  // is struck whether or not the hand can be reached.
  if (控えに手が届く()) 控え(s.列).パワーを(s.量, {無音, "十字2-白"});
}

void 落雷(const 技& s) {
  音(効果音::雷);
  味方().ダメージ(s.ダメージ, {無音, "落雷-黄"});
  // The hand loses the amount from before the player's damage reduction: with a skill damage of 5
  // and a reduction of 2, the field takes 3 and the cards lose 5.
  if (控えに手が届く()) 控え().弱化(s.軽減前, {無音, "落雷-黄"});
}

// No row written out here sets 現在 or 防げる, so the player cannot count these skills down to nothing;
// they fail only when the whole turn's boss skill is void.
const ボススキルの表 表{
    {"ステージ4A-ヘルファイア", 一列を攻撃({効果音::火炎嵐, "炎-紫"})},
    {"ステージ4A-押しつぶす",
     {[](const 技& s) { 果物ごとつぶす(味方(s.列), s.ダメージ, {効果音::鋭い打撃, "打撃2-オレンジ"}); },
      {"{列}列目の敵に\nそれが所持する果物の数×\n{ダメージ}ダメージを与える",
       "Deal {ダメージ} damage to the enemy\nin the {列}{th} row for each fruit\nthat enemy has."}}},
    {"ステージ4A-閃光",
     {閃光,
      {"{列}列目の敵に{ダメージ}ダメージを与え\nその同列の控えのカードの\nパワーを{量}にする",
       "Deal {ダメージ} damage to the enemy\nin the {列}{th} row and set the power of\na card in that row to {量}."}}},
    {"ステージ4A-落雷",
     {落雷,
      {"全ての敵に{ダメージ}ダメージを与え\n全ての控えのカードのパワーを\n{軽減前}下げる （0以下にはならない）",
       "Deal {ダメージ} damage to all enemies and reduce the power of cards\nin your hand by {軽減前}. (minimum 1)"}}},
    {"ステージ4A-派遣命令",
     {[](const 技& s) { 派遣する(敵(s.列), s.バフ, 45); },
      {"{列}列目の仲間に{バフ}パワーを与え\n追撃を付与する\n",
       "Give {バフ} power and Double Attack\nto the ally in the {列}{th} row."}}},
    {"ステージ4A-レーザービーム",
     {[](const 技& s) {
        // Both rows come from 抽選::二列 below, which draws two different ones. The damage is worked
        // out for each ally from its own fruits.
        for (const 対象 者 : 二列の味方(s)) 者.ダメージ(果物の数だけ(者, s.ダメージ), {効果音::光線, "十字2-白"});
      },
      {"{列}列目と{列2}列目の敵に\nそれが所持する果物の数×\n{ダメージ}ダメージを与える",
       "Deal {ダメージ} damage to the enemies\nin the rows {列} and {列2}\nfor each fruit they have."},
      抽選::二列}},
    {"ステージ4A-ヘルフレイム", 最後のプレイを攻撃({効果音::火炎嵐, "炎-紫"})},
    {"ステージ4A-強制派遣",
     {[](const 技& s) { 派遣する(敵().ランダム(), s.バフ, 62); },
      {"ランダムな仲間に\n{バフ}パワーと追撃を付与する", "Give {バフ} power and Double Attack\nto a random ally."}}},
    {"ステージ4A-パワハラ",
     {[](const 技& s) { 他のタイプの味方("ヘンタイ").ダメージ(s.ダメージ, {効果音::平手打ち, "打撃2-オレンジ"}); },
      {"ヘンタイ以外の全ての敵に\n{ダメージ}ダメージを与える",
       "Deal {ダメージ} damage to all enemies except Perverts."}}},
    {"ステージ4A-地割れ",
     {[](const 技& s) {
        // One call for each ally, since the totals differ and those without fruits are passed
        // over.
        for (const 対象 者 : 味方()) 果物ごとつぶす(者, s.ダメージ, {効果音::地割れ, "打撃2-オレンジ"});
      },
      {"全ての敵に\nそれが所持する果物の数×\n{ダメージ}ダメージを与える",
       "Deal {ダメージ} damage to all enemies\nfor each fruit they have."}}},
};

}  // namespace
}  // namespace game
