#pragma once

#include "scenes/kit.h"

namespace scenes {

/// Every panel of the table "イベント".
void buildEventTemplates(Object holder);

// Its groups, one a file.
void buildSkillEvents(Object holder);
void buildItemEvents(Object holder);
void buildLuckEvents(Object holder);
void buildFindEvents(Object holder);
void buildBargainEvents(Object holder);

}  // namespace scenes
