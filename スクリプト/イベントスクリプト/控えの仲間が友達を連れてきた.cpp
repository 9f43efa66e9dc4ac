/*
 * Draws a random hand card and a candidate to replace it, and shows both. The exchange itself is
 * left to the base class.
 */
#include "スクリプト/イベントスクリプト/控えの仲間が友達を連れてきた.h"

#include "engine/table.h"
#include "スクリプト/カードリスト.h"
#include "スクリプト/対象.h"

namespace game {

COMPONENT_TABLE(控えの仲間が友達を連れてきた) {
  MEMBERS(_入れ替える, _入れ替えない);
  ALIAS("_ランダムな控えのカード", _対象カード);
  ALIAS("_ランダムな控えの列", _対象の場所);
  場所に名付ける(table, 1, "_控えのカード場所", "_控えのカード");
  場所に名付ける(table, 2, "_交換するカード場所", "_交換するカード");
}

void 控えの仲間が友達を連れてきた::準備する() {
  対象を選ぶ();
  // The card itself may still be fading in.
  カードを提示(_対象カード, 選択肢(1)).setOpacity(1);
  // A panel of rarity 0 draws from pool 2, a panel of rarity 1 from pool 3.
  _交換するカード = カードを提示(random().pick(カードリスト::プール(レアリティ() + 2)), 選択肢(2));
}

void 控えの仲間が友達を連れてきた::_入れ替える() {
  if (入れ替えを受け付ける(6)) 入れ替えて閉じる(無音);
}

}  // namespace game
