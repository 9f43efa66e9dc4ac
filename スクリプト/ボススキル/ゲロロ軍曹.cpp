// Stage 4: drills the weakest enemy, strikes the strongest ally and cuts off supplies.

#include "スクリプト/ボススキル/定番.h"

namespace game {
namespace {

// The sound is played once up front, and both effects are silent so that it isn't repeated.
void 奇襲(const 技& s) {
  音(94);
  味方().ダメージ(s.ダメージ, {無音, "毒液-赤"});
  // The amount is stored positive, so taking coins means adding its negative.
  次のコインを足す(-s.量, {無音, "毒液-赤"});
}

void 根回し(const 技&) {
  // Out of reach, the hand is spared and even the sound is left out.
  if (!控えに手が届く()) return;
  音(14);
  控え().列({1, 3, 5}).パワーを(1, {無音, "うずまき-紫"});
}

void 分断工作(const 技&) {
  // Read before the change: with allies of 3, 5 and 9, the 9 becomes 3.
  const int 最低 = 味方().最弱().パワー();
  // A single ally would only be set to its own power, and a weakest ally at 0 leaves the strongest
  // untouched.
  if (味方().数() >= 2 && 最低 != 0) 味方().最強().パワーを(最低, {51, "十字-緑"});
}

void 極秘作戦(const 技& s) {
  敵().最弱().強化(s.バフ, {80, "うずまき-青"});
  味方().最強().ダメージ(s.ダメージ, {80, "うずまき-青"});
}

void 機械動員(const 技&) {
  if (!控えに手が届く()) return;
  音(37);
  for (const 対象 カード : 控え()) {
    // The rarity is read from the sprite on the card, and only these two exact sprite names match,
    // so renaming the sprites would spare every card.
    const std::string_view レアリティ = 画像(カード.物(), "レアリティ")->spriteName();
    if (レアリティ == "コモン_0" || レアリティ == "アンコモン_0") お邪魔ロボにする(カード);
  }
}

// 演説 joins the boss's side and the player's カリスマ into one group, so both gain the same buff.
const ボススキルの表 表{
    {"ステージ4C-おとり作戦", 最弱を強化({62, "チャージ-赤"})},
    {"ステージ4C-奇襲",
     {奇襲,
      {"全ての敵に{ダメージ}ダメージを与える\n次のターン獲得するコインが{量}減る",
       "Deal {ダメージ} damage to all enemies.\nLose {量} coins next turn."}}},
    {"ステージ4C-根回し", {根回し}},
    {"ステージ4C-集中砲火", 最強を攻撃({82, "炎上"})},
    {"ステージ4C-演説",
     {[](const 技& s) { (敵() + 味方().タイプ("カリスマ")).強化(s.バフ, {70, "チャージ-緑"}); },
      {"全ての仲間と場のカリスマ全てに\n{バフ}パワーを与える",
       "Give {バフ} power to all allies and Celebrities on the field."}}},
    {"ステージ4C-分断工作", {分断工作}},
    {"ステージ4C-押収", {[](const 技& s) { 次のコインを足す(-s.量, {23, "コインロスト"}); }}},
    {"ステージ4C-極秘作戦",
     {極秘作戦,
      {"一番パワーの低い仲間1体に\n{バフ}パワーを与え 一番パワーの高い\n敵1体に{ダメージ}ダメージを与える",
       "Deal {ダメージ} damage to the enemy with the\nhighest power and give {バフ} power to\n"
       "the ally with the lowest power."}}},
    {"ステージ4C-機械動員", {機械動員}},
    {"ステージ4C-バスターコール", 全員を爆撃({76, "爆発4大-黄"})},
};

}  // namespace
}  // namespace game
