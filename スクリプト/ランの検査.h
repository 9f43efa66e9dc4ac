#pragma once

#include "スクリプト/共通.h"

namespace game {

// A save can be well-formed and still describe a run that the game could never have reached, and cannot play.
// These throw engine::archive::Damaged at one.

/// Only the places hold copies, each of its own kind, and all else has the parts that it was built with. Every
/// picture is one of the game's own.
void 入れ物を検査(Object 入れ物);
/// Whether a run can ever be at that stage and turn.
bool あり得るステージとターン(int ステージ, int ターン);
/// The stage, the turn and the boss.
void 進み具合を検査();
/// The odds of the cards: one list for each number of trust points.
void 割合を検査();
/// The saved static numbers of that class.
void 数を検査(const engine::ComponentType& クラス);

}  // namespace game
