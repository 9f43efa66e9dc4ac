#pragma once

#include "スクリプト/イベントスクリプト/秘伝書.h"

namespace game {

/// One of four skills a rarity above the panel's, for trust.
class 秘伝書を盗むことにした : public Script<秘伝書を盗むことにした, 秘伝書> {
  COMPONENT(秘伝書を盗むことにした);

  static constexpr int 失う信用 = 6;

  void _盗まない() { 信用をもらって断る(断った時の信用()); }

 protected:
  void 準備する() override;
  void 代償を払う() override;
};

}  // namespace game
