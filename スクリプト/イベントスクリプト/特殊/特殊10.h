#pragma once

#include "スクリプト/選択パネル.h"

namespace game {

/// Shows up to four of the player's skills, of which one may be forgotten.
class 特殊10 : public Script<特殊10, 選択パネル> {
  COMPONENT(特殊10);

  特殊10();
  void 忘却(int 番号);

  // By box. One without an offer keeps its first values.
  std::array<Ref<Text>, 4> _場所;
  std::array<Object, 4> _スキル;  // the display cards
  std::array<std::string, 4> _親の名前;
  std::array<int, 4> _スキルスロット番号{};

 private:
  int 開く音() const override;
  void 準備する() override;

  std::array<Object, 4> 本体;  // the very skills shown, since copies of one skill can differ
};

}  // namespace game
