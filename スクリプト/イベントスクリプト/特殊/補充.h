#pragma once

#include "スクリプト/選択パネル.h"

namespace game {

/// Offers random cards for the first empty hand place. The chosen one flies there, and gets no refill bonus.
class 補充 : public Script<補充, 選択パネル> {
  COMPONENT(補充);

  補充();
  void 選択(int 番号);

  std::array<Object, 4> _カード;
  Object _補充する列;
  int _枚数 = -1;  // how many cards it offers: the amount of the card that opened it, or else one in each place

 private:
  int 開く音() const override { return 37; }
  void 準備する() override;
  void 控えに加える(Object カード) const;
};

}  // namespace game
