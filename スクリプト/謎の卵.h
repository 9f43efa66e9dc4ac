#pragma once

#include "スクリプト/共通.h"

namespace game {

/// On the egg card: it hatches after some turns in the hand.
class 謎の卵 : public Script<謎の卵> {
  COMPONENT(謎の卵);

  void onStart() override;
  void onFrame() override;

  /// Counts one turn down, or adds the hatching to the battle sequence.
  void ターンを過ごす(Sequence 流れ);

  int _残りターン数 = 3;
  Ref<Text> _残りターン数テキスト;
  Ref<Text> _残りターン数テキストサブ;
};

}  // namespace game
