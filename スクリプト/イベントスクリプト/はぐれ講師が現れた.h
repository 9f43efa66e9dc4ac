#pragma once

#include "スクリプト/イベントスクリプト/スキルの売り手.h"

namespace game {

/// Shows the skill before the player pays.
class はぐれ講師が現れた : public Script<はぐれ講師が現れた, スキルの売り手> {
  COMPONENT(はぐれ講師が現れた);

  void _獲得();

  Object _習得スキル;  // the template
  Object _スキル情報;

 protected:
  void 準備する() override;
};

}  // namespace game
