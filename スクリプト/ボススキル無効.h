#pragma once

#include "スクリプト/共通.h"

namespace game {

/// The veil over the boss-skill card, which shows while the skill is void.
class ボススキル無効 : public Script<ボススキル無効> {
  COMPONENT(ボススキル無効);

  void onFrame() override;
};

}  // namespace game
