#pragma once

#include "scenes/kit.h"

namespace scenes {

/// Lets the player hold things on the board to read about them. Call it once the board and the templates stand.
void buildPopups(Object holders);

/// A short note that a save has failed, over all else in the scene: build it last.
void buildSaveFailureNotice(Object root);

}  // namespace scenes
