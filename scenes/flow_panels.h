#pragma once

#include "scenes/kit.h"

namespace scenes {

/// The panels around a stage: the boss's arrival and defeat, the last boss's speech and the final-turn notice.
void buildStagePanels(Object holder);
/// The panels that end or interrupt a run: game over, clear, give-up and suspend.
void buildEndingPanels(Object holder);
/// Unseen on the board during the last turn of a stage: the pictures of the panels that end it, at the sizes they are
/// drawn at, so that they are decoded before it ends. After both of the above.
void buildEndOfStageAhead(Object board, Object holder);
/// The holders of the templates that `buildTurnAhead` draws ahead from.
struct TurnAheadHolders {
  Object enemies, bossSkills, skills, skillDisplays, cards, panels;
};
/// Unseen on the board: the parts that every enemy and every boss skill card are drawn with, whichever they are, and
/// until the run's start is over, the boss's arrival, the first skills' panel with a skill on offer and on the board,
/// and the parts of the first hand's cards, so that the start of a run, which brings them all at once, finds them
/// decoded. After the stage and first skills' panels.
void buildTurnAhead(Object board, const TurnAheadHolders& holders);
/// The three skill choices that start a run, and the notice of a learnt skill.
void buildFirstSkillPanels(Object holder);
/// The choices that cards and skills open: skills, items, a wish, a skill to forget, cards and gambles.
void buildChoicePanels(Object holder);

}  // namespace scenes
