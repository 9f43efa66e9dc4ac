#pragma once

#include "scenes/pieces.h"

namespace scenes {

inline constexpr Vec2 cardSize{660, 900};
inline constexpr float handScale = 0.34F;

/// A character card of the table "カード", at hand scale. It catches the pointer, but has no controller yet.
Object buildCard(Parent parent, const Entry& entry);

/// Every card as a template for the run, with its controller switched off.
void buildCardTemplates(Object ordinary, Object special);
/// The figure that a played card becomes.
void buildAllyTemplate(Object holder);

}  // namespace scenes
