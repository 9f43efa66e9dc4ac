#pragma once

#include "スクリプト/共通.h"

namespace game {

class 音量調整 : public Script<音量調整> {
  COMPONENT(音量調整);

  static inline bool _環境音 = false;  // ambient sound instead of the music
};

}  // namespace game
