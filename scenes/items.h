#pragma once

#include "scenes/pieces.h"

namespace scenes {

inline constexpr float itemSide = 92;

/// Every item of the table "アイテム" as it lies in the item slot, and its display card.
void buildItemTemplates(Object items, Object displayCards);
/// The panel that shows an item as it is lost.
void buildItemLostNotice(Object holder);

}  // namespace scenes
