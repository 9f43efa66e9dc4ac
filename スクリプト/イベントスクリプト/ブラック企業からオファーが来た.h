#pragma once

#include "スクリプト/イベントスクリプト/イベント.h"

namespace game {

/// An item of the panel's rarity, for one random ally worked down to nothing.
class ブラック企業からオファーが来た : public Script<ブラック企業からオファーが来た, イベント> {
  COMPONENT(ブラック企業からオファーが来た);

  void _獲得();
  void _やめておく() { コインをもらって断る(); }

  std::vector<Object> _アイテム情報リスト;
  Object _アイテム情報;

 protected:
  void 準備する() override;
};

}  // namespace game
