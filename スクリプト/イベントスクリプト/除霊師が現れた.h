#pragma once

#include "スクリプト/イベントスクリプト/イベント.h"

namespace game {

/// Destroys one of the player's cursed items, for coins.
class 除霊師が現れた : public Script<除霊師が現れた, イベント> {
  COMPONENT(除霊師が現れた);

  void _除去する();
  void _やめておく() { コインをもらって断る(); }

  Object _呪いアイテム;  // in the item slot
  Object _呪いアイテム情報;

 protected:
  void 準備する() override;
};

}  // namespace game
