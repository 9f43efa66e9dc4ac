#pragma once

// What several bosses have in common.

#include "スクリプト/ボススキル/ボススキル効果.h"

namespace game {

// Whole rows, text and all, that differ only in how they look.
ボススキル効果 一列を攻撃(演出 見た目);
ボススキル効果 二列を攻撃(演出 見た目);
ボススキル効果 全員を攻撃(演出 見た目);
/// The same, with a single blast in the middle.
ボススキル効果 全員を爆撃(演出 見た目);
ボススキル効果 果物持ちを攻撃(演出 見た目);
ボススキル効果 果物なしを攻撃(演出 見た目);
ボススキル効果 奇数を攻撃(演出 見た目);
ボススキル効果 偶数を攻撃(演出 見た目);
ボススキル効果 最強を攻撃(演出 見た目);
ボススキル効果 最後のプレイを攻撃(演出 見た目);
ボススキル効果 ランダムに攻撃(演出 見た目);
ボススキル効果 ランダムに強化(演出 見た目);
ボススキル効果 最弱を強化(演出 見た目);

/// The allies on the card's two rows, in the order in which these were drawn.
対象たち 二列の味方(const 技& s);
対象たち 他のタイプの味方(std::string_view タイプ);
/// On the field and in the hand together.
int 場と控えの数(std::string_view タイプ);
/// Whether the card that was last played on an ally's row has that rarity word.
bool レアリティが(対象 者, std::string_view 語);
/// The player's gem keeps the boss's hands off the hand.
bool 控えに手が届く();

/// For what strikes the whole field: shown once on the middle row, even when that is empty.
void 中央に見せる(演出 見た目);
/// Hits all allies, and those of one type twice.
void 弱点を突く(std::string_view タイプ, int 量, 演出 見た目);
void 追撃を与える(対象 者, 演出 見た目);
void 道連れを与える(対象 者, 演出 見た目);
void お邪魔ロボにする(対象 カード);

}  // namespace game
