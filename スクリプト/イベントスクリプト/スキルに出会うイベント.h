#pragma once

#include "スクリプト/イベントスクリプト/結果を見せるイベント.h"

namespace game {

/// An event that can lead to a second choice: to learn the skill that turned up, or not.
class スキルに出会うイベント : public Script<スキルに出会うイベント, 結果を見せるイベント> {
  COMPONENT(スキルに出会うイベント);

  void _習得する();
  void _覚えない();

  Object _スキル習得画面;
  Object _獲得スキル;  // where the skill is shown
  Object _習得スキル;  // its template
  bool _選択終了2 = false;

 protected:
  /// Puts the skill of that display card on the learn screen.
  void スキルを差し出す(Object スキル情報);
  /// Ends a sequence: fades the learn screen in, and lets it be pressed.
  void 習得画面を出す(Sequence 流れ) const;

 private:
  bool 返事を受け付ける(int 音番号);
};

}  // namespace game
