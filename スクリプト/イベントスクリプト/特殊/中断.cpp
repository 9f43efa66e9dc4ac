#include "スクリプト/イベントスクリプト/特殊/中断.h"

#include "engine/table.h"
#include "スクリプト/セーブとロードの処理.h"
#include "スクリプト/対象.h"

namespace game {

COMPONENT_TABLE(中断) {
  MEMBERS(_終了, _終了画面, _終了ボタン);
  ALIAS("_ゲームを続ける", 取り消す);
}

void 中断::onFrame() {
  // A skill can still fire behind this panel. Saved half-way, it would act again in the resumed run.
  _終了ボタン->interactable = !状態::_処理中 && !状態::_スキル発動中;
  // The save failed and the game stays: the panel is there again, to try once more or to play on.
  if (_終了画面.active() && !セーブとロードの処理::_終了のセーブ中) _終了画面.setActive(false);
}

void 中断::_終了() {
  音(効果音::決定);
  _終了画面.setActive(true);
  盤面.係<セーブとロードの処理>()->_セーブして終了();
}

}  // namespace game
