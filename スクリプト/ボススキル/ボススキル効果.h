#pragma once

// What the boss skills are written with. A row says who is hit, what happens and how it looks, and then gives the text
// where that shows live numbers:
//
//   {"ステージ1A-サイド撃ち",
//    {[](const 技& s) { 味方().列({1, 5}).ダメージ(s.ダメージ, {効果音::ライフル, "針爆発-青"}); },
//     {"1列目と5列目の敵に\n{ダメージ}ダメージを与える", "Deal {ダメージ} damage to the enemies \nin the 1st and 5th
//     rows."}}},
//
// A number that the effect uses and the text states, but that no bonus changes, is the entry's "amount", read as
// s.量 and written {量}.
//
// The code speaks from the player's side, the texts from the boss's: their "敵" are the player's allies.
// Amounts, names, pictures and the texts without live numbers are in content/ボススキル.

#include "スクリプト/効果表.h"
#include "スクリプト/対象.h"

namespace game {

/// A card's values at one moment, as its effect and its text both see them.
struct 技 {
  // After the player's reductions.
  int ダメージ = 0;
  int バフ = 0;
  int 軽減前 = 0;  // the damage without them
  int 量 = 0;      // the entry's own "amount", which neither the mode nor the player changes
  int 量2 = 0;     // and its "amount2"
  int 現在 = 0;    // what the row's own formula gives, at least 0
  int 列 = 0;
  int 列2 = 0;
  std::string 果物, 果物2;
  std::array<std::string, 4> タイプ;
};

/// A live text. {ダメージ}, {バフ}, {軽減前}, {量}, {量2}, {現在}, {列}, {列2} and {タイプ1} to {タイプ4} are the
/// card's values, {th} is the row's English ending, and {量回} the English count of times. [a|b] reads a while 現在 is
/// above 0, then b. A run of blanks holds a fruit.
struct 技の文 {
  explicit operator bool() const { return !ja.empty(); }
  Words 書く(const 技& s) const;

  std::string ja;
  std::string en;
};

/// What a card draws as it enters the slot.
enum class 抽選 : std::uint8_t { 一列, 内側の一列, 二列, 果物, 果物二つ, タイプ四つ };

struct ボススキル効果 {
  std::function<void(const 技&)> 効果;
  技の文 文;  // without one, the text of the content entry stays
  抽選 標的 = 抽選::一列;
  /// A number that follows the player's turn, such as a damage that certain cards bring down.
  std::function<int(const 技&)> 現在;
  bool 防げる = false;       // the skill is void once that number is down to 0
  bool* 数える旗 = nullptr;  // raised while the card is in the slot
};

using ボススキルの表 = 効果表<ボススキル効果>;

}  // namespace game
