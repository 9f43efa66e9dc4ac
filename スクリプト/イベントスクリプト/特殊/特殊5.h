#pragma once

#include "スクリプト/選択パネル.h"

namespace game {

/// The dragon grants one of four wishes.
class 特殊5 : public Script<特殊5, 選択パネル> {
  COMPONENT(特殊5);

  void 選択(int 番号);

 private:
  int 開く音() const override { return 73; }
  void 準備する() override {}
};

}  // namespace game
