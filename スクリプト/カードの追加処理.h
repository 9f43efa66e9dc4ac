#pragma once

#include "スクリプト/共通.h"

namespace game {

/// Keeps the live counter of a card up to date while it lies in the hand.
class カードの追加処理 : public Script<カードの追加処理> {
  COMPONENT(カードの追加処理);

  void onStart() override;
  void onFrame() override;

  Ref<Text> _プレイカード数テキスト;

 private:
  Words 現在の文() const;
};

}  // namespace game
