#include "スクリプト/エージェント削除処理.h"

#include "engine/table.h"
#include "スクリプト/メニュー/メニューマネジャー.h"

namespace game {

COMPONENT_TABLE(エージェント削除処理) {}

void エージェント削除処理::onStart() {
  const int リーダー = メニューマネジャー::_使用リーダー;
  if (リーダー <= 3 && リーダー != 2) object().destroy();
}

}  // namespace game
