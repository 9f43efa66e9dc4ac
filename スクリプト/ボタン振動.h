#pragma once

#include "スクリプト/共通.h"

namespace game {

/// On a button that gives a short vibration when it is pressed.
class ボタン振動 : public Script<ボタン振動> {
  COMPONENT(ボタン振動);

  /// Reads the stored option. Any later reading could undo a change that is not saved yet.
  void onSceneCreated() override;

  void _振動();
  void _振動長め();
};

}  // namespace game
