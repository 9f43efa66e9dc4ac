#pragma once

#include "スクリプト/イベントスクリプト/イベント.h"

namespace game {

/// The angel offers a mild boon for nothing, the devil a great one at a cost.
class 天使と悪魔が現れた : public Script<天使と悪魔が現れた, イベント> {
  COMPONENT(天使と悪魔が現れた);

  void _天使の提案を受ける();
  void _悪魔の提案を受ける();
  void _スキップする() { コインをもらって断る(); }

 protected:
  void 準備する() override;
};

}  // namespace game
