#pragma once

#include "scenes/kit.h"

namespace scenes {

/// The panel that lists the player's skills, and the button that opens it.
void buildSkillList(Object holder, Object menuButtons);

}  // namespace scenes
