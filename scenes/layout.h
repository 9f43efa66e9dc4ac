#pragma once

// Where things stand on the board, for whoever draws on it or points at it.
//
//   skills   | stage, buttons | boss skill | boss
//   skills   |        five enemies         | leader, life, coins, trust
//   skills   |        five allies          | items
//   skills   |        five hand cards      | swap, end turn
//
// The skill slot takes the whole height, so that a skill's text reads on a phone without a hold.

#include "scenes/kit.h"

namespace scenes::layout {

inline constexpr float rowPitch = 232;
/// Rows count from 1.
constexpr float rowX(int row) { return 60 + spread(row - 1, 5, rowPitch); }
inline constexpr float enemyY = 240;
inline constexpr float allyY = -57;
inline constexpr float handY = -380;

inline constexpr Vec2 allySize{228, 290};
inline constexpr float allyFruitY = -116;

// These are built larger than the board shows them. An enemy's lunge of 400 then ends at the ally, and its charge of
// 1200 in the hand; a skill's zoom is large enough to read on a phone.
inline constexpr float enemyScale = 0.5F;
inline constexpr float skillScale = 0.5F;
inline constexpr float bossSkillScale = 0.73F;

inline constexpr Box skills{-740, 0, 440, 1068};
inline constexpr Box progress{-300, 505, 436, 58};
inline constexpr Box menuButtons{-300, 426, 440, 92};
inline constexpr Box bossSkill{290, 457, 723, 158};
inline constexpr Box boss{800, 400, 276, 276};
inline constexpr Box items{800, -114, 300, 228};
inline constexpr Box leader{722, 150, 140, 140};
inline constexpr Box mode{722, 46, 140, 52};
// Far enough apart for the tutorial's frame around one to leave the numbers of the others clear.
inline constexpr Box life{877, 193, 146, 66};
inline constexpr Box coins{877, 119, 146, 66};
inline constexpr Box trust{877, 45, 146, 66};
inline constexpr Box swap{800, -318, 300, 180};
inline constexpr Box endTurn{800, -474, 300, 116};

}  // namespace scenes::layout
