#pragma once

#include "スクリプト/選択パネル.h"

namespace game {

/// The skills of the rarity that an offer of skills would draw from `乱数`, in the order offered.
std::vector<Object> 提示するスキル(std::string_view レアリティ, engine::Random& 乱数);

/// Offers four different skills of one rarity, of which the player may learn one.
class スキル選択 : public Script<スキル選択, 選択パネル> {
  COMPONENT(スキル選択);

  void 習得(int 番号);
  virtual void _習得しない();

  std::array<Object, 4> _スキル;  // the display cards on offer

 protected:
  virtual const char* レアリティ() const = 0;
  void 準備する() override;
};

// The panels that effects open, one for each rarity.

class 特殊1 : public Script<特殊1, スキル選択> {
  COMPONENT(特殊1);
  const char* レアリティ() const override { return "コモン"; }
};

class 特殊2 : public Script<特殊2, スキル選択> {
  COMPONENT(特殊2);
  const char* レアリティ() const override { return "アンコ"; }
};

class 特殊3 : public Script<特殊3, スキル選択> {
  COMPONENT(特殊3);
  const char* レアリティ() const override { return "レア"; }
};

class 特殊4 : public Script<特殊4, スキル選択> {
  COMPONENT(特殊4);
  const char* レアリティ() const override { return "レジェンド"; }
};

}  // namespace game
