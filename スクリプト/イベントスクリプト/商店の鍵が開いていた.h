#pragma once

#include "スクリプト/イベントスクリプト/イベント.h"

namespace game {

/// An item of the panel's rarity, there for the stealing.
class 商店の鍵が開いていた : public Script<商店の鍵が開いていた, イベント> {
  COMPONENT(商店の鍵が開いていた);

  static constexpr int 失う信用 = 6;

  void _盗む();
  void _やめておく() { 信用をもらって断る(断った時の信用()); }

  std::vector<Object> _アイテム情報リスト;
  Object _アイテム情報;
  /// "fallback" in the panel's entry: the numbers of the panels, one of which opens when the trust is too low.
  /// Without them, one of the merchants does.
  std::vector<int> 代わりのパネル;

 protected:
  void 準備する() override;
};

}  // namespace game
