#pragma once

#include "スクリプト/カード効果/カード効果.h"

namespace game {

/// What a card does in the tutorial instead of its own effect. Null for most cards, and outside the tutorial.
const カード効果* チュートリアルの効果(std::string_view カード名);

}  // namespace game
