#pragma once

#include "engine/widgets.h"
#include "スクリプト/パネル.h"

namespace game {

/// Celebrates the end of a stage, and gives a life back.
class ボス撃退 : public Script<ボス撃退, パネル> {
  COMPONENT(ボス撃退);

  void _次のステージへ();

  Ref<Image> _ボス画像;
  bool _クリック済み = false;
  /// Taps are taken once the notice has come in whole, this long after it opens.
  Ref<engine::Button> _クリックボタン;
  float _出そろう秒数 = 0;

 private:
  void 開く() override;
};

}  // namespace game
