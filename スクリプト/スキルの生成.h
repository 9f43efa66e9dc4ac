#pragma once

#include "スクリプト/共通.h"

namespace game {

/// Keeps the skill slot filled from the draw pile.
class スキルの生成 : public Script<スキルの生成> {
  COMPONENT(スキルの生成);

  void onStart() override;
  void onFrame() override;

  /// Returns the discard pile to the draw pile.
  static void _スキル準備();
  static bool リーダーのスキル(const std::string& 名前);
  /// Destroys the children of a catalogue that belong to other leaders' pools.
  static void リーダーのスキルに絞る(Object 一覧);
};

}  // namespace game
