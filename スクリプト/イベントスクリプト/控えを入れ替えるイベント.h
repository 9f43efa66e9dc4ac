#pragma once

#include "スクリプト/イベントスクリプト/イベント.h"

namespace game {

/// What the engineer and the friend share: a card on the panel takes the place of a random hand card.
class 控えを入れ替えるイベント : public Script<控えを入れ替えるイベント, イベント> {
  COMPONENT(控えを入れ替えるイベント);

  Object _対象カード;  // none when the hand is empty
  Object _対象の場所;
  Object _交換するカード;

 protected:
  /// Gives its row, or 0.
  int 対象を選ぶ();
  /// The guard of the accept button, which is ignored while there is nothing to exchange.
  bool 入れ替えを受け付ける(int 音番号) { return _対象カード && _交換するカード && 受け付ける(音番号); }
  void 入れ替えて閉じる(int 消える音);

 private:
  void 控えに収める();
};

}  // namespace game
