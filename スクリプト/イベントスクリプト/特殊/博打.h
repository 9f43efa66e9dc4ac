#pragma once

#include "スクリプト/選択パネル.h"

namespace game {

/// The player turns over one of several face-down cards. The skill that opened it keeps the busy flags, and reads the
/// outcome from `状態::_博打成功`.
class 博打 : public Script<博打, 選択パネル> {
  COMPONENT(博打);

  void 選択(int 番号);

  std::string _WIN, _LOSE;  // sprites, mirrored since the card ends up turned over
  int _ランダムナンバー = 0;
  std::array<bool, 4> _当たり{};
  float _めくるスピード = 0.2F;

 private:
  void 開く() override;
  void 準備する() override;
  void 明かす(int 番号);
  void 閉じ始める() override;
  void 閉じ終わる() override {}
};

}  // namespace game
