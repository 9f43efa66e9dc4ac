#include "スクリプト/パネル.h"

#include "engine/table.h"
#include "スクリプト/盤面.h"

namespace game {

COMPONENT_TABLE(パネル) {}

void パネル::onStart() {
  if (object().parent() == 盤面._ゲーム画面) {
    開く();
  } else {
    rest();
  }
}

}  // namespace game
