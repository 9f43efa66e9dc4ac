#pragma once

#include "engine/widgets.h"
#include "スクリプト/パネル.h"

namespace game {

/// What the three ways out of a run have in common: game over, clear and giving up.
class 結末パネル : public Script<結末パネル, パネル> {
  COMPONENT(結末パネル);

  Object _ロード中画面;

 protected:
  /// The vibration, and the end of the music.
  static void 幕を下ろす();
  /// Saves the reward and the progress. From here on the run cannot be resumed.
  static void 結果を残す();
  /// Fades the result in. Only then can the player leave.
  void 結果を見せる(Object 結果, Ref<engine::Button> ボタン);
  void メニューへ();
};

}  // namespace game
