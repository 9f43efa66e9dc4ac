#pragma once

#include "スクリプト/イベントスクリプト/秘伝書.h"

namespace game {

/// One of four skills of the panel's rarity, for nothing.
class 秘伝書を発見した : public Script<秘伝書を発見した, 秘伝書> {
  COMPONENT(秘伝書を発見した);

  void _習得しない() { コインをもらって断る(); }

 protected:
  void 準備する() override { スキルを並べる(レアリティ()); }
};

}  // namespace game
