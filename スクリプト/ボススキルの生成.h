#pragma once

#include "スクリプト/共通.h"

namespace game {

/// Puts the boss skill of the turn in its slot, and takes it away again.
class ボススキルの生成 : public Script<ボススキルの生成> {
  COMPONENT(ボススキルの生成);

  void _ボススキルの生成();
  void _ボススキル消去();

  Object _生成されたボススキル;
  Object _テストするボススキル;  // for trying one out: it is placed on turn 0
};

}  // namespace game
