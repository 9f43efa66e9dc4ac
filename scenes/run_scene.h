#pragma once

#include "engine/object.h"

namespace scenes {

/// The scene in which a run, or the tutorial, is played: the managers, the board, and every template.
void buildRunScene(engine::Object root, bool tutorial);

}  // namespace scenes
