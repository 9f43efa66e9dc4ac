#pragma once

// What the on-play effects are written with. Each begins with the punch of the new ally, which is not theirs to add.

#include <concepts>

#include "スクリプト/アチーブメントマネジャー.h"
#include "スクリプト/効果表.h"
#include "スクリプト/対象.h"
#include "スクリプト/手順.h"

namespace game {

/// One play of a card. A small value: steps capture a copy.
struct プレイ {
  対象 自分() const { return 味方(列); }
  対象 左() const { return 味方(列 - 1); }
  対象 右() const { return 味方(列 + 1); }
  対象たち 両隣() const { return 味方().列({列 - 1, 列 + 1}); }
  対象 正面の敵() const { return 敵(列); }
  対象たち 他の味方() const { return 味方().以外(列); }
  /// One of the four hand places that the card did not come from, whether or not it holds a card.
  対象 他の控えをひとつ() const;

  /// The card's own power as it was played.
  int パワー() const;
  /// The card's amount from its content entry, the raised one when the card is levelled.
  int 量() const;
  カードプレイ時の処理& 列の処理() const;

  engine::Tween パンチ() const;
  /// Coins that show on this row rather than on the leader.
  void コインを得る(int 枚数) const;

  int 列 = 0;
};

class カード効果 {
 public:
  /// All of it happens in one step, right after the punch.
  template <std::invocable<プレイ> 関数>
  カード効果(関数 効果) : 組み立てる([効果](プレイ p, 手順& 順) { 順.実行([効果, p] { 効果(p); }); }) {}

  /// Runs in the frame of the drop, and adds the steps that follow the punch.
  template <std::invocable<プレイ, 手順&> 関数>
  カード効果(関数 効果) : 組み立てる(std::move(効果)) {}

  std::function<void(プレイ, 手順&)> 組み立てる;
};

/// An effect that needs something to have been so at the drop. Once met, the condition holds for a doubled run too.
カード効果 条件付き(bool (*条件)(プレイ), void (*効果)(プレイ));
/// Whether the card was dropped on an ally. Only true in the frame of the drop.
bool 重ねた(プレイ p);

/// The play goes on once the player has chosen.
カード効果 パネルを開く(std::string_view 名前, int 音番号 = 無音);

}  // namespace game
