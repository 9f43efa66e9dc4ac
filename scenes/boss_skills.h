#pragma once

#include "scenes/pieces.h"

namespace scenes {

/// Every card of the table "ボススキル".
void buildBossSkillTemplates(Object holder);

}  // namespace scenes
