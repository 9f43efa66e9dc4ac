/*
 * Offers an item in exchange for trust. A player with less trust than the theft costs gets another
 * panel instead, so accepting can take the full amount.
 */
#include "スクリプト/イベントスクリプト/商店の鍵が開いていた.h"

#include "engine/table.h"
#include "スクリプト/ゲームマネジャー.h"
#include "スクリプト/対象.h"
#include "スクリプト/盤面.h"

namespace game {

COMPONENT_TABLE(商店の鍵が開いていた) {
  MEMBERS(_アイテム情報リスト, _アイテム情報, _盗む, _やめておく);
  場所に名付ける(table, 1, "_アイテム情報の場所", "_アイテム");
}

void 商店の鍵が開いていた::準備する() {
  // Exactly 6 points are enough, and leave none after the theft.
  if (状態::_信用ポイント >= 失う信用) {
    _アイテム情報 = アイテムを引いて提示(レアリティ(), _アイテム情報リスト, 選択肢(1));
  } else if (name() == "アンコイベント23") {
    代わりに開く(random().pick(std::vector{3, 4, 5, 5}));  // the best-stocked merchant comes half of the time
  } else {
    代わりに商人を開く();
  }
}

void 商店の鍵が開いていた::_盗む() {
  if (!受け付ける(10)) return;
  大きく見せる(_アイテム情報, 2.2F);
  信用を奪う(失う信用);
  アイテムを獲得(_アイテム情報.name());
  _イベント終了();
}

}  // namespace game
