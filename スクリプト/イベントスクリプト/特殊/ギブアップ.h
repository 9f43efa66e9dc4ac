#pragma once

#include "スクリプト/イベントスクリプト/特殊/結末パネル.h"

namespace game {

/// Asks before the run is given up.
class ギブアップ : public Script<ギブアップ, 結末パネル> {
  COMPONENT(ギブアップ);

  void _ギブアップする();

 private:
  void 開く() override {}
};

}  // namespace game
