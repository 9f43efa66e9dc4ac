#pragma once

// Steps and whole effects that skills of several themes share.

#include "スクリプト/スキル効果/スキル効果.h"

namespace game {

/// Whether the skill is the first of its slot.
inline bool 先頭にある(発動 s) { return s.物() && s.物().siblingIndex() == 0; }
/// Counts as one more activation, with the item bonuses but without their show, and punches the skill anew.
void もう一度発動(発動 s, 手順& 順);

void コインの雨(int 枚数);
/// Raises the damage of every skill for the rest of the run.
void 火力を上げる(int 量);

/// The entry's text, in which {数} is what that counter of the run stands at.
スキルの文 数を示す文(const int* 数);

スキル効果 コインのスキル();
/// The damage is fixed before the punch.
スキル効果 全ての敵を撃つ(演出 見た目);

}  // namespace game
