#pragma once

#include "スクリプト/メニュー/メニューマネジャー.h"

namespace game {

/// The screen on which the level-ups of the last run are spent, each on one of up to four cards.
class カードのレベルアップ : public Script<カードのレベルアップ> {
  COMPONENT(カードのレベルアップ);

  void onStart() override { _レベルアップしていないカードの生成(); }

  /// Whether there is a level-up to spend and a card to spend it on.
  bool 残っている() const;
  void _レベルアップしていないカードの生成();
  void _レベルアップしない();

  Ref<メニューマネジャー> _メニューマネジャー;
  Ref<Text> _レベルアップ番号, _レベルアップ可能回数;
  std::array<Object, 4> _選択肢;
  std::vector<Object> _レベルアップしていないカードリスト;
  int _残りレベルアップ回数 = 0;
};

}  // namespace game
