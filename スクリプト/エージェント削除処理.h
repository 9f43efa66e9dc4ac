#pragma once

#include "スクリプト/共通.h"

namespace game {

/// On the agent card, which exists only for the leaders whose skills can call it.
class エージェント削除処理 : public Script<エージェント削除処理> {
  COMPONENT(エージェント削除処理);

  void onStart() override;

  static bool リーダーが使う();
};

}  // namespace game
