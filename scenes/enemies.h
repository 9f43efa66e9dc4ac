#pragma once

#include "scenes/pieces.h"

namespace scenes {

/// Every enemy of the table "敵", in its order.
void buildEnemyTemplates(Object holder);

}  // namespace scenes
