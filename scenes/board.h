#pragma once

#include "scenes/kit.h"

namespace scenes {

/// Fills the game screen. The managers must exist already: its buttons are bound to them.
void buildBoard(Object screen, Object managers);

/// Leader, life, coins, trust, stage and turn, the swap place and the end-turn button. Its child "メニューボタン" lines
/// up as many as four buttons of `menuButton`'s size.
void buildStatus(Object screen, Object managers);
inline constexpr Box menuButton{0, 0, 104, 92};

}  // namespace scenes
