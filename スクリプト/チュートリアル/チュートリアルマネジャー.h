#pragma once

#include "スクリプト/共通.h"

namespace game {

class チュートリアルマネジャー : public Script<チュートリアルマネジャー> {
  COMPONENT(チュートリアルマネジャー);

  static inline bool _チュートリアル中 = false;
  static inline int _進行度 = 0;
};

}  // namespace game
