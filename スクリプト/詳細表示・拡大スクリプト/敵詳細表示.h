#pragma once

#include "スクリプト/詳細表示・拡大スクリプト/人物詳細表示.h"

namespace game {

/// On every enemy: its card, with the amounts and targets that its effect has at the moment of the press.
class 敵詳細表示 : public Script<敵詳細表示, 人物詳細表示> {
  COMPONENT(敵詳細表示);

 protected:
  void 写しを作る() override;

 private:
  void _テキストアップデート() const;
  /// Takes the effect text of the copy over from its localiser, at the size that it had.
  void _文字の大きさ修正() const;
  /// Stamps each ability that a held gem cancels.
  void _効果無効表示() const;
};

}  // namespace game
