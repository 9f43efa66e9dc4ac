#pragma once

#include "スクリプト/イベントスクリプト/イベント.h"

namespace game {

/// Sells one of the seven dragon pearls.
class ボルモットが現れた : public Script<ボルモットが現れた, イベント> {
  COMPONENT(ボルモットが現れた);

  void _獲得する();
  void _やめておく() { コインをもらって断る(); }

 protected:
  void 準備する() override;
};

}  // namespace game
