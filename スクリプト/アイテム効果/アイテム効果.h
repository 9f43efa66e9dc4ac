#pragma once

// The kinds of item effect. An item may have a row in several tables, or in none. A number that the row uses and the
// text states is the entry's "amount" (and "amount2"): the row reads アイテムの量(), the text shows {量}.
//
//   {"レア-プロテイン", {[] { 味方().タイプ("ノウキン").強化(アイテムの量(), {効果音::パワー上昇, "チャージ-赤"}); }}},

#include "スクリプト/効果表.h"

namespace game {

/// Called with +1 when the item is gained, and with -1 when it is lost.
using 常時効果 = std::function<void(int 増減)>;
/// Happens once, and is never undone.
using 獲得時効果 = std::function<void(Object アイテム)>;

/// The amounts of the item whose effect runs now. Reading them anywhere else is a fault, and throws.
int アイテムの量();
int アイテムの量2();

/// While it lives, the amounts are those of this item.
class 働くアイテム {
 public:
  explicit 働くアイテム(std::string_view 名前);
  ~働くアイテム();
  働くアイテム(const 働くアイテム&) = delete;
  働くアイテム& operator=(const 働くアイテム&) = delete;

 private:
  const engine::Value* 前_;
};

enum class 時機 : std::uint8_t { ターン開始前, ターン終了時 };

template <時機>
struct ターンの効果 {
  Action 発動;
  float 余分に待つ秒 = 0;
  /// An item with this condition acts only when it holds, and is used up by that.
  bool (*使い切る条件)() = nullptr;
};

using ターン開始前効果 = ターンの効果<時機::ターン開始前>;
using ターン終了時効果 = ターンの効果<時機::ターン終了時>;

}  // namespace game
