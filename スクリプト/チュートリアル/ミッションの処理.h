#pragma once

#include "スクリプト/共通.h"

namespace game {

/// On every mission note of the tutorial: chimes as it appears.
class ミッションの処理 : public Script<ミッションの処理> {
  COMPONENT(ミッションの処理);

  void onShown() override;
};

}  // namespace game
