#pragma once

#include "スクリプト/イベントスクリプト/イベント.h"

namespace game {

/// One of four items two rarities below the panel's, for nothing.
class 支援者が現れた : public Script<支援者が現れた, イベント> {
  COMPONENT(支援者が現れた);

  void 獲得(int 番号);
  void _獲得しない() { コインをもらって断る(); }

  std::vector<Object> _アイテム情報リスト;  // those not on offer
  std::array<Object, 4> _アイテム情報;

 protected:
  void 準備する() override;
};

}  // namespace game
