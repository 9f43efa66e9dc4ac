#pragma once

#include "scenes/kit.h"
#include "スクリプト/チュートリアル/チュートリアルマネジャー.h"

namespace scenes {

/// Turns the finished run scene into the tutorial's.
void buildTutorial();

/// The mayor's pages, the missions and the arrows of the tables "チュートリアルの…", all hidden.
void buildTutorialGuides(Object layer, game::チュートリアルマネジャー& manager);

}  // namespace scenes
