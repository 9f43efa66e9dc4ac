/*
 * At start the card destroys itself unless the leader in use is 2 or above 3.
 */
#include "スクリプト/エージェント削除処理.h"

#include "engine/table.h"
#include "スクリプト/メニュー/メニューマネジャー.h"

namespace game {

COMPONENT_TABLE(エージェント削除処理) {}

bool エージェント削除処理::リーダーが使う() {
  const int リーダー = メニューマネジャー::_使用リーダー;
  return リーダー == 2 || リーダー > 3;
}

void エージェント削除処理::onStart() {
  if (!リーダーが使う()) object().destroy();
}

}  // namespace game
