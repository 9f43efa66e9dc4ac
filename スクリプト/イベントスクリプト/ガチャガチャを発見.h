#pragma once

#include "スクリプト/イベントスクリプト/イベント.h"

namespace game {

/// The capsule machine: coins for one random item, at odds that differ from panel to panel.
class ガチャガチャを発見 : public Script<ガチャガチャを発見, イベント> {
  COMPONENT(ガチャガチャを発見);

  void _獲得();
  void _やめておく() { コインをもらって断る(); }

  std::array<int, 4> 確率{};  // in percent, by rarity
  Object 確率表;
  Object 当たりの光;
  Object _獲得アイテム表示場所;
  std::array<std::vector<Object>, 4> アイテムリスト;  // templates, by rarity

 protected:
  void 準備する() override;

 private:
  int レアリティを引く() const;
};

}  // namespace game
