/*
 * Derived events take the sequence that fades the choice screen, append their result, and pass it
 * on to be closed after a wait.
 */
#include "スクリプト/イベントスクリプト/結果を見せるイベント.h"

#include "engine/table.h"

namespace game {

COMPONENT_TABLE(結果を見せるイベント) { MEMBERS(_選択時画面, _非表示ボタン); }

Sequence 結果を見せるイベント::選択を消していく(float 秒, float 遅れ) {
  const Sequence 流れ = sequence();
  if (遅れ > 0) {
    流れ.wait(遅れ).call([this, 秒] { 最小化をやめる(秒); });
  } else {
    // Without a delay this happens at once, not within the sequence.
    最小化をやめる(秒);
  }
  return 流れ.then(fadeTo(_選択時画面, 0, 秒));
}

void 結果を見せるイベント::選択を隠す() const {
  _選択時画面.setActive(false);
  _非表示ボタン.setActive(false);
}

void 結果を見せるイベント::見せてから閉じる(Sequence 流れ, float 秒) {
  流れ.wait(秒).call([this] { _イベント終了(); });
}

}  // namespace game
