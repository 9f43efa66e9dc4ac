#pragma once

#include "scenes/kit.h"

namespace scenes {

/// The panels around a stage: the boss's arrival and defeat, the last boss's speech and the final-turn notice.
void buildStagePanels(Object holder);
/// The panels that end or interrupt a run: game over, clear, give-up and suspend.
void buildEndingPanels(Object holder);
/// The three skill choices that start a run, and the notice of a learnt skill.
void buildFirstSkillPanels(Object holder);
/// The choices that cards and skills open: skills, items, a wish, a skill to forget, cards and gambles.
void buildChoicePanels(Object holder);

}  // namespace scenes
