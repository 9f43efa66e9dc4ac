/*
 * Records that the panel was shown and saves this on opening, without waiting for the click that
 * resumes the tweens and destroys the panel.
 */
#include "スクリプト/イベントスクリプト/特殊/最終ターン.h"

#include "engine/table.h"
#include "スクリプト/セーブとロードの処理.h"
#include "スクリプト/メニュー/メニューマネジャー.h"
#include "スクリプト/対象.h"

namespace game {

COMPONENT_TABLE(最終ターン) { MEMBERS(_クリック); }

void 最終ターン::開く() {
  音(効果音::注目);
  メニューマネジャー::_最終ターンパネル表示済み = true;
  セーブとロードの処理::_最終ターンパネルのセーブ();
}

void 最終ターン::_クリック() {
  音(効果音::決定);
  engine::resumeAllTweens();
  object().destroy();
}

}  // namespace game
