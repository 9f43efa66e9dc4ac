#pragma once

#include "スクリプト/イベントスクリプト/イベント.h"

namespace game {

/// An event whose choice screen gives way to a result screen. Those start out transparent and deaf to the pointer.
class 結果を見せるイベント : public Script<結果を見せるイベント, イベント> {
  COMPONENT(結果を見せるイベント);

  Object _選択時画面;
  Object _非表示ボタン;

 protected:
  /// Fades the choice screen and the minimise button away, and gives the sequence to go on with.
  Sequence 選択を消していく(float 秒, float 遅れ = 0);
  void 選択を隠す() const;
  /// Ends a sequence: leaves the result up for a while, then closes.
  void 見せてから閉じる(Sequence 流れ, float 秒);
};

}  // namespace game
