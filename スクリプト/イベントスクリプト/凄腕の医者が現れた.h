#pragma once

#include "スクリプト/イベントスクリプト/イベント.h"

namespace game {

/// One life point for coins.
class 凄腕の医者が現れた : public Script<凄腕の医者が現れた, イベント> {
  COMPONENT(凄腕の医者が現れた);

  void _ライフ増加();
  void _やめておく() { コインをもらって断る(); }

 protected:
  void 準備する() override;
};

}  // namespace game
