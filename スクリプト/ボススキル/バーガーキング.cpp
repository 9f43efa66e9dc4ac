// Stage 3: harm that comes with a little something on the side.

#include "スクリプト/ボススキル/定番.h"

namespace game {
namespace {

// The first fruit drawn marks who is hurt, the second who is strengthened. The row needs 抽選::果物二つ
// to supply both.
void チーズバーガー(const 技& s) {
  味方().果物(s.果物).ダメージ(s.ダメージ, {効果音::かじる, "打撃-青"});
  味方().果物(s.果物2).強化(s.バフ, {効果音::かじる, "バフ-青"});
}

void フィッシュバーガー(const 技& s) {
  // Sounds once; the effects for damage and trust are both silent.
  音(効果音::かじる);
  味方().ダメージ(s.ダメージ, {無音, "打撃-黄"});
  信用を足す(s.量, {無音, "キラキラ"});
}

void フライドポテト(const 技& s) {
  味方().ダメージ(s.ダメージ, {効果音::焼ける料理, "打撃-紫"});
  // One インテリ is enough, and more add nothing. The count is taken after the first blow, and the
  // second has no effect of its own.
  if (場と控えの数("インテリ") > 0) 味方().ダメージ(s.ダメージ);
}

void てりやきバーガー(const 技& s) {
  音(効果音::焼ける料理);
  味方(s.列).ダメージ(s.ダメージ, {無音, "打撃-黄緑"});
  // Added to the coming turn's coins, not to the present ones.
  次のコインを足す(s.量, {無音, "コインゲット"});
}

void ハッピーセット(const 技& s) {
  // One pass with two branches, so an ally gets either the buff or the damage, never both.
  for (const 対象 者 : 味方()) {
    if (者.タイプ() == "オタク") {
      者.強化(s.バフ, {効果音::かじる, "ハート"});
    } else {
      者.ダメージ(s.ダメージ, {効果音::かじる, "ハート-紫"});
    }
  }
}

void ダブルバーガー(const 技& s) {
  音(効果音::かじる);
  二列の味方(s).ダメージ(s.ダメージ, {無音, "針爆発-紫"});
  const Object おまけ = random().pick(名前で絞る(盤面._アイテム一覧, "コモン"));
  // The confetti depends on the result: if no item is gained, none falls.
  if (アイテムを獲得(おまけ.name())) エフェクトの処理::_アイテムエフェクト("紙吹雪");
}

void 月見バーガー(const 技& s) {
  音(効果音::焼ける料理);
  敵(s.列).強化(s.バフ, {無音, "バフ-紫"});
  // The hand's share comes from the amount, which the player's reductions do not touch, so the
  // row's formula subtracts them: an amount of 3 with a reduction of 1 gives 2. An unreachable
  // hand loses only this part.
  if (控えに手が届く()) 控え().強化(s.現在, {無音, "バフ-紫"});
}

void チキンバーガー(const 技& s) {
  // While there is a ハンシャ, the draw is among them alone; otherwise it is among all allies. Either
  // way one ally is hit.
  const 対象たち ハンシャ = 味方().タイプ("ハンシャ");
  (ハンシャ.empty() ? 味方() : ハンシャ).ランダム().ダメージ(s.ダメージ, {効果音::焼ける料理, "十字2-青"});
}

void ワッパー(const 技& s) {
  音(効果音::ごくり);
  味方().ダメージ(s.ダメージ, {無音, "ウッド"});
  // The row belongs to the boss's own side: the skill costs him the enemy there.
  敵(s.列).パワーを(0, {無音, "ウッド"});
}

void フレッシュネスバーガー(const 技& s) {
  音(効果音::ごくり);
  for (const 対象 者 : 敵()) 追撃を与える(者, {無音, "バフ-白"});
  ライフを足す(s.量, {無音, "ハート"});
}

// The rows whose effect needs a second row or two fruits name their draw; the others keep the
// default of one row.
const ボススキルの表 表{
    {"ステージ3B-チーズバーガー",
     {チーズバーガー,
      {"    を持つ敵全てに\n{ダメージ}ダメージを与える\n    を持つ敵には{バフ}パワーを与える",
       "Deal {ダメージ} damage to all enemies with       .\nGive {バフ} power to all enemies with       ."},
      抽選::果物二つ}},
    {"ステージ3B-フィッシュバーガー",
     {フィッシュバーガー,
      {"全ての敵に{ダメージ}ダメージを与える\n{量}信用ポイントを与える",
       "Deal {ダメージ} damage to all enemies.\nGain your Trust Levels by {量}."}}},
    {"ステージ3B-フライドポテト",
     {フライドポテト,
      {"全ての敵に{ダメージ}ダメージを与える\nインテリが場か控えにいる場合\nさらに{ダメージ}ダメージを与える",
       "Deal {ダメージ} damage to all enemies.\nIf there are any Intellectuals on the field or\n"
       "in your hand, deal {ダメージ} additional damage."}}},
    {"ステージ3B-てりやきバーガー",
     {てりやきバーガー,
      {"{列}列目の敵に{ダメージ}ダメージを与える\n次のターン追加でコインを{量}獲得する",
       "Deal {ダメージ} damage to the enemy\nin the {列}{th} row.\nGain your coins by {量} next turn."}}},
    {"ステージ3B-ハッピーセット",
     {ハッピーセット,
      {"全てのオタク以外の敵に\n{ダメージ}ダメージを与える\nオタクには{バフ}パワーを与える",
       "Deal {ダメージ} damage to\nall enemies except Nerds.\nGive {バフ} power to all Nerds on the field."}}},
    {"ステージ3B-ダブルバーガー",
     {ダブルバーガー,
      {"{列}列目と{列2}列目の敵に\n{ダメージ}ダメージを与える\nランダムなコモンアイテムを獲得する",
       "Deal {ダメージ} damage to the enemies\nin the rows {列} and {列2}.\nGive a random common Item to you."},
      抽選::二列}},
    {"ステージ3B-月見バーガー",
     {.効果 = 月見バーガー,
      .文 = {"{列}列目の仲間に{バフ}パワーを与える\n控えのカード全てに{現在}パワーを与える",
             "Give {バフ} power to the ally\nin the {列}{th} row.\nGive {現在} power to all cards in your hand."},
      .現在 = [](const 技& s) { return s.量 - 状態::_ボススキルバフ軽減数; }}},
    {"ステージ3B-チキンバーガー",
     {チキンバーガー,
      {"ランダムな敵1体に{ダメージ}ダメージを与える\n場にハンシャがいる場合\nその中から選ばれる",
       "Deal {ダメージ} damage to a random enemy.\nIf there are any Gangstas on the field,\n"
       "the target will be chosen from them."}}},
    {"ステージ3B-ワッパー",
     {ワッパー,
      {"全ての敵に{ダメージ}ダメージを与える\n{列}列目の仲間をダウンさせる",
       "Deal {ダメージ} damage to all enemies. Take down the ally in the {列}{th} row."}}},
    {"ステージ3B-フレッシュネスバーガー", {フレッシュネスバーガー}},
};

}  // namespace
}  // namespace game
