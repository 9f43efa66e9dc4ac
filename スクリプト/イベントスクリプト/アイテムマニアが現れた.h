#pragma once

#include "スクリプト/イベントスクリプト/イベント.h"

namespace game {

/// Trades one of the player's items for one that is one to three rarities higher.
class アイテムマニアが現れた : public Script<アイテムマニアが現れた, イベント> {
  COMPONENT(アイテムマニアが現れた);

  void _交換する();
  void _やめておく() { コインをもらって断る(); }

  std::vector<Object> _獲得済みアイテム情報リスト, _新しいアイテム情報リスト;
  Object _獲得済みアイテム情報, _新しいアイテム情報;

 protected:
  void 準備する() override;
};

}  // namespace game
