#pragma once

#include "スクリプト/イベントスクリプト/特殊/結末パネル.h"

namespace game {

/// Watches the life points from among the templates. When they run out it stops the game, and moves itself onto the
/// screen.
class ゲームオーバー : public Script<ゲームオーバー, 結末パネル> {
  COMPONENT(ゲームオーバー);

  void onStart() override {}  // unlike a template, it must not rest
  void onFrame() override;
  void _ゲームオーバー処理();

  Object _ゲームオーバー;  // all that is seen of it
  Ref<engine::Button> _ボタン;

  static inline bool _終了中 = false;

 private:
  void 開く() override;
};

}  // namespace game
