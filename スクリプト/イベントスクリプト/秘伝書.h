#pragma once

#include "スクリプト/イベントスクリプト/イベント.h"

namespace game {

/// What the found and the stolen secret book share: four skills, of which the player learns one.
class 秘伝書 : public Script<秘伝書, イベント> {
  COMPONENT(秘伝書);

  void 習得(int 番号);

  std::array<Object, 4> _スキル;  // the display cards on offer

 protected:
  void スキルを並べる(int レアリティ番号);
  virtual void 代償を払う() {}
};

}  // namespace game
