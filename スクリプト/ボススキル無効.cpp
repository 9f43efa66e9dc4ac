#include "スクリプト/ボススキル無効.h"

#include "engine/table.h"
#include "engine/world.h"
#include "スクリプト/ゲームマネジャー.h"

namespace game {

COMPONENT_TABLE(ボススキル無効) {}

// Not a tween: the effect that voids the skill may pause them all.
void ボススキル無効::onFrame() {
  constexpr auto 一歩 = static_cast<float>(engine::stepSeconds / 0.25);
  object().setOpacity(std::clamp(object().opacity() + (状態::_このターンのボススキル無効 ? 一歩 : -一歩), 0.F, 1.F));
}

}  // namespace game
