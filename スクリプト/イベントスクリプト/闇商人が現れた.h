#pragma once

#include "スクリプト/イベントスクリプト/イベント.h"

namespace game {

/// One item for coins and trust. The second dealer of each rarity sells the next rarity, for more trust.
class 闇商人が現れた : public Script<闇商人が現れた, イベント> {
  COMPONENT(闇商人が現れた);

  void _獲得();
  void _やめておく() { 信用をもらって断る(断った時の信用()); }

  int 失う信用() const { return 格上を売る ? 4 : 2; }
  /// "better" in the panel's entry: sells the next rarity.
  bool 格上を売る = false;

  std::vector<Object> _アイテム情報リスト;
  Object _アイテム情報;

 protected:
  void 準備する() override;
};

}  // namespace game
