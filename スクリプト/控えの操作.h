#pragma once

// Putting cards into the hand. A new card fades in, and only then can it be pressed.

#include "スクリプト/共通.h"

namespace game {

/// A template drawn by the odds of the current trust points.
Object ランダムなカード();
Object ランダムなお邪魔ロボ();
/// The template of that name, ordinary or special.
Object カードのテンプレート(std::string_view 名前);

/// The ordinary templates, then the special ones.
std::vector<Object> 全テンプレート();
/// Raises the templates, and so every card that is drawn from now on; of one type only, if one is given.
void テンプレートを強化(int 量, std::string_view タイプ = {});
/// The templates and the hand cards.
void 全カードを強化(int 量);
/// The hand places without a card.
std::vector<int> 空いている控え();

struct 配り方 {
  float 遅れ = 0;
  float フェード = 0.35F;
  bool 補充時効果 = true;
};

/// Copies a template, or any card, into a hand place, in the stead of whatever lies there.
/// Gives the sequence that ends when the card can be played.
Sequence カードを配る(int 列, Object 元, 配り方 方法 = {});

/// Fades the card of that hand place out for half a second, then deals another in its stead.
/// `元を選ぶ` runs at that moment, while the old card is still there. Gives false, doing nothing, for an empty place.
bool カードを入れ替える(int 列, std::function<Object()> 元を選ぶ = ランダムなカード, Action 入れ替えた後 = {});
/// The same for all five places. An empty one gets its card at once, and shows it when the others do.
void 控えを総入れ替え(const std::function<Object()>& 元を選ぶ);

}  // namespace game
