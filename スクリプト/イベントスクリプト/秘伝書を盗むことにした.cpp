/*
 * Offers skills for 6 trust; with 5 or less, a substitute event picked by the panel's rarity opens
 * instead.
 */
#include "スクリプト/イベントスクリプト/秘伝書を盗むことにした.h"

#include "engine/table.h"
#include "スクリプト/ゲームマネジャー.h"
#include "スクリプト/対象.h"

namespace game {

COMPONENT_TABLE(秘伝書を盗むことにした) { MEMBERS(_盗まない); }

void 秘伝書を盗むことにした::準備する() {
  constexpr std::array 一人旅{"コモンイベント17", "アンコイベント18", "レアイベント16"};
  if (状態::_信用ポイント < 失う信用) {
    代わりに開く(一人旅.at(レアリティ()));
  } else {
    スキルを並べる(レアリティ() + 1);
  }
}

void 秘伝書を盗むことにした::代償を払う() { 信用を奪う(失う信用); }

}  // namespace game
