#pragma once

#include "スクリプト/選択パネル.h"

namespace game {

/// Offers four different items of one rarity, of which the player may take one.
class アイテム選択 : public Script<アイテム選択, 選択パネル> {
  COMPONENT(アイテム選択);

  void 獲得(int 番号);

  std::array<Object, 4> _アイテム;  // the display cards on offer
  int _個数 = -1;                   // how many it offers, when its opener says so; else one in each place

 protected:
  virtual const char* レアリティ() const = 0;
  int 開く音() const override;
  void 準備する() override;
};

// The panels that effects open, one for each rarity.

class 特殊6 : public Script<特殊6, アイテム選択> {
  COMPONENT(特殊6);
  const char* レアリティ() const override { return "コモン"; }
};

class 特殊7 : public Script<特殊7, アイテム選択> {
  COMPONENT(特殊7);
  const char* レアリティ() const override { return "アンコ"; }
};

class 特殊8 : public Script<特殊8, アイテム選択> {
  COMPONENT(特殊8);
  const char* レアリティ() const override { return "レア"; }
};

class 特殊9 : public Script<特殊9, アイテム選択> {
  COMPONENT(特殊9);
  const char* レアリティ() const override { return "レジェンド"; }
};

}  // namespace game
