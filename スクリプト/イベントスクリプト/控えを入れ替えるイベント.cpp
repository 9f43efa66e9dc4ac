/*
 * Exchanges a hand card for the card on the panel: the old one fades and is destroyed, then the
 * new one flies to its place, shrinks and becomes a hand card.
 */
#include "スクリプト/イベントスクリプト/控えを入れ替えるイベント.h"

#include "engine/table.h"
#include "スクリプト/カードコントローラー.h"
#include "スクリプト/対象.h"

namespace game {

COMPONENT_TABLE(控えを入れ替えるイベント) { MEMBERS(_対象カード, _対象の場所, _交換するカード); }

int 控えを入れ替えるイベント::対象を選ぶ() {
  const 対象 者 = 控え().ランダム();
  _対象カード = 者.物();
  // Kept apart from the card, because the place is still needed after the card is destroyed.
  _対象の場所 = _対象カード.parent();
  return 者.列;
}

void 控えを入れ替えるイベント::入れ替えて閉じる(int 消える音) {
  // Stays set for the whole animation; 控えに収める clears it at the end.
  状態::_処理中 = true;
  _対象カード.setOpacity(1);
  sequence()
      .then(fadeTo(_対象カード, 0, 0.15F))
      .call([this, 消える音] {
        _対象カード.destroy();
        音(消える音);
      })
      .then(moveToWorld(_交換するカード, _対象の場所.worldPosition(), 0.15F))
      .join(scaleTo(_交換するカード, 0.2F, 0.15F))
      .call([this] { 控えに収める(); });
}

void 控えを入れ替えるイベント::控えに収める() {
  _交換するカード.setParent(_対象の場所);
  const auto 操作 = _交換するカード.get<カードコントローラー>();
  操作->控えの姿にする();
  操作->setEnabled(true);
  _イベント終了();
  // When an effect opened the event, the flag is left set here.
  if (!状態::_効果によるイベント呼び出し) 状態::_処理中 = false;
}

}  // namespace game
