#pragma once

#include "スクリプト/イベントスクリプト/イベント.h"

namespace game {

/// Buys any one of the player's items, cursed ones too, for a fixed sum.
class ハゲタカファンドが現れた : public Script<ハゲタカファンドが現れた, イベント> {
  COMPONENT(ハゲタカファンドが現れた);

  void _売却する();
  void _やめておく() { 信用をもらって断る(断った時の信用()); }

  int _売却価格 = 0;
  Object _売却アイテム;  // in the item slot
  Object _売却アイテム情報;

 protected:
  void 準備する() override;
};

}  // namespace game
