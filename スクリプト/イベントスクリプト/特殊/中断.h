#pragma once

#include "engine/widgets.h"
#include "スクリプト/パネル.h"

namespace game {

/// Asks before the run is saved and the program quits.
class 中断 : public Script<中断, パネル> {
  COMPONENT(中断);

  void onFrame() override;
  void _終了();

  Object _終了画面;
  Ref<engine::Button> _終了ボタン;

 private:
  void 開く() override {}
};

}  // namespace game
