/*
 * Picks one of three lines by story progress, with _市長画像 for 0 and 1 and _悪市長画像 for 2.
 */
#include "スクリプト/メニュー/ロード画面の処理.h"

#include "engine/table.h"
#include "スクリプト/メニュー/メニューマネジャー.h"

namespace game {

COMPONENT_TABLE(ロード画面の処理) {
  FAMILY("_セリフ#", _セリフ, 1);
  MEMBERS(_市長画像, _悪市長画像);
}

void ロード画面の処理::onStart() {
  const int 進行度 = メニューマネジャー::_進行度;
  if (進行度 < 0 || 進行度 >= std::ssize(_セリフ)) return;
  for (int i = 0; i < std::ssize(_セリフ); ++i) _セリフ.at(i).setActive(i == 進行度);
  _市長画像.setActive(進行度 < 2);
  _悪市長画像.setActive(進行度 == 2);
}

}  // namespace game
