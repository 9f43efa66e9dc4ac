#pragma once

#include "スクリプト/共通.h"

namespace game {

class ゲームオーバー : public Script<ゲームオーバー> {
  COMPONENT(ゲームオーバー);

  static inline bool _終了中 = false;
};

}  // namespace game
