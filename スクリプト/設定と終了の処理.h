#pragma once

#include "スクリプト/メニュー/オプション.h"

namespace game {

/// The buttons of the run screen that open the options, suspend the run and give it up.
class 設定と終了の処理 : public Script<設定と終了の処理> {
  COMPONENT(設定と終了の処理);

  /// Unlike the other two, this works while a choice is open.
  void _オプション表示();
  void _中断表示();
  void _ギブアップ表示();

  Ref<オプション> _オプション;
};

}  // namespace game
