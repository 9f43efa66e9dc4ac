#include "スクリプト/パネル.h"

#include "engine/table.h"
#include "スクリプト/イベントスクリプト/特殊/ゲームオーバー.h"
#include "スクリプト/対象.h"

namespace game {

COMPONENT_TABLE(パネル) {}

void パネル::onStart() {
  if (object().parent() != 盤面._ゲーム画面) {
    rest();
  } else if (ゲームオーバー::_終了中) {
    object().destroy();  // it would pause the game over's fade, and with it the way out
  } else {
    開く();
  }
}

void パネル::取り消す() {
  音(効果音::決定);
  object().destroy();
}

}  // namespace game
