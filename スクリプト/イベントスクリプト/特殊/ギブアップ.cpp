/*
 * Giving up computes the reward first, then saves the result and loads the menu.
 */
#include "スクリプト/イベントスクリプト/特殊/ギブアップ.h"

#include "engine/table.h"
#include "スクリプト/セーブとロードの処理.h"

namespace game {

COMPONENT_TABLE(ギブアップ) {
  MEMBERS(_ギブアップする);
  ALIAS("_ギブアップしない", 取り消す);
}

void ギブアップ::_ギブアップする() {
  セーブとロードの処理::報酬を計算();
  結果を残す();
  メニューへ();
}

}  // namespace game
