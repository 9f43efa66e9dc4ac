#pragma once

#include "スクリプト/イベントスクリプト/スキルの売り手.h"

namespace game {

/// Takes the money first, and then reveals the skill.
class はぐれ魔導師が現れた : public Script<はぐれ魔導師が現れた, スキルの売り手> {
  COMPONENT(はぐれ魔導師が現れた);

  void _獲得();

  Object _獲得スキル表示場所;
};

}  // namespace game
