#pragma once

#include "スクリプト/メニュー/メニューマネジャー.h"

namespace game {

/// On the close button of a notice, which is the button's parent.
class 解放パネルの処理 : public Script<解放パネルの処理> {
  COMPONENT(解放パネルの処理);

  /// The button waits a moment, so that a stray tap does not close the notice unread.
  void onShown() override;

  void _非表示();
  void _ボタンオン() { object().get<engine::Button>()->interactable = true; }
  void _チュートリアルへ() { _メニューマネジャー->_チュートリアルへ(); }

  Ref<メニューマネジャー> _メニューマネジャー;
  bool _時短 = false;  // no such wait
  bool _レベルアップ解除解禁パネル = false;
};

}  // namespace game
