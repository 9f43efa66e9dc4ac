#pragma once

#include "engine/particles.h"
#include "スクリプト/イベントスクリプト/特殊/結末パネル.h"

namespace game {

/// Records a won run and what it unlocks, and celebrates it. Its own object is its button.
class ゲームクリア : public Script<ゲームクリア, 結末パネル> {
  COMPONENT(ゲームクリア);

  Object _パーティクル;  // inactive in the template
  Ref<engine::Particles> _紙吹雪;
  Object _テキスト;

 private:
  void 開く() override;
};

}  // namespace game
