#pragma once

#include "スクリプト/共通.h"

namespace game {

/// The swap place: a card dropped here is thrown away for a coin, and earns a trust point.
class カードの交代 : public Script<カードの交代> {
  COMPONENT(カードの交代);

  void onDrop(const PointerEvent& 入力) override;

  static int 費用();
  /// False for the cards that can only be got rid of by playing them.
  static bool 手放せる(Object カード);
};

}  // namespace game
