/*
 * Enlarges a card while it is held and puts it back on release. 状態::_拡大中 and the static parent
 * name are shared by all cards, so one enlargement is tracked at a time.
 */
#include "スクリプト/詳細表示・拡大スクリプト/カードの拡大.h"

#include "engine/table.h"
#include "スクリプト/カードコントローラー.h"
#include "スクリプト/対象.h"

namespace game {

COMPONENT_TABLE(カードの拡大) { TRANSIENT(_拡大中のカードの親); }

void カードの拡大::onFrame() {
  if (!状態::_拡大中 && !状態::_ドラッグ中) object().setPosition({});
}

void カードの拡大::onDestroy() {
  // A destroyed card may never get its release. Comparing parent names keeps other cards'
  // destruction from ending the enlargement.
  if (object().parent().name() == _拡大中のカードの親) 拡大を終える();
}

void カードの拡大::onPress(const PointerEvent& 入力) {
  if (!カードコントローラー::拡大を始める(object(), 入力)) return;
  _拡大中のカードの親 = object().parent().name();
  姿を変える(true);
}

void カードの拡大::onRelease(const PointerEvent& 入力) {
  if (入力.primary && !状態::_処理中 && !状態::_ドラッグ中) 音(効果音::カードを持つ);
  姿を変える(false);
  拡大を終える();
}

void カードの拡大::姿を変える(bool 拡大) {
  object().setTakesInput(!拡大);
  object().setLifted(拡大);
  play(scaleTo(object(), 拡大 ? カードコントローラー::拡大の大きさ : カードコントローラー::控えの大きさ, 0.1F));
}

void カードの拡大::拡大を終える() {
  状態::_拡大中 = false;
  _拡大中のカードの親.clear();
}

}  // namespace game
