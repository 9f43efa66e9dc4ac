#pragma once

#include "スクリプト/共通.h"

namespace game {

/// On the card of that name: its text tells the rarity of the item that the next play offers.
class アーニャン : public Script<アーニャン> {
  COMPONENT(アーニャン);

  void onSceneCreated() override;

  Ref<Text> _効果テキスト;
};

}  // namespace game
