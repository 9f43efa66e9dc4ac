#pragma once

#include "スクリプト/パネル.h"

namespace game {

/// Explains how a stage ends, once ever. Its opener has paused the game.
class 最終ターン : public Script<最終ターン, パネル> {
  COMPONENT(最終ターン);

  void _クリック();

 private:
  void 開く() override;
};

}  // namespace game
