/*
 * Runs an event's second choice. The skill of a display card is looked up and shown, the learn
 * screen fades in, and the first answer, to learn it or not, ends the event.
 */
#include "スクリプト/イベントスクリプト/スキルに出会うイベント.h"

#include "engine/table.h"
#include "スクリプト/対象.h"

namespace game {

COMPONENT_TABLE(スキルに出会うイベント) {
  MEMBERS(_スキル習得画面, _獲得スキル, _習得スキル, _選択終了2, _習得する, _覚えない);
}

void スキルに出会うイベント::スキルを差し出す(Object スキル情報) {
  _習得スキル = 盤面._スキル一覧.find(スキル情報.name());
  スキルを提示(_習得スキル, _獲得スキル);
}

void スキルに出会うイベント::習得画面を出す(Sequence 流れ) const {
  流れ.then(fadeTo(_スキル習得画面, 1, 0.25F)).call([this] { _スキル習得画面.setTakesInput(true); });
}

// _選択終了2 lets one answer through: after that, a press on either button gives false and plays no
// sound.
bool スキルに出会うイベント::返事を受け付ける(int 音番号) {
  if (状態::_イベント終了中 || _選択終了2) return false;
  音(音番号);
  _選択終了2 = true;
  return true;
}

void スキルに出会うイベント::_習得する() {
  if (!返事を受け付ける(効果音::スキル習得)) return;
  if (_習得スキル) スキルを習得(_習得スキル.name());
  _イベント終了();
}

void スキルに出会うイベント::_覚えない() {
  if (返事を受け付ける(効果音::決定)) _イベント終了();
}

}  // namespace game
