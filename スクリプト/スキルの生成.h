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

  /// Whether a run may lack that catalogue template because its leader has no use for it. Asked of a restored
  /// catalogue, from which the other pools' templates are already gone.
  bool 無くてもよい(std::string_view 名前) const;

  /// The catalogue templates of the four leaders' pools, wired by the scene. All but the leader's own are destroyed
  /// once the run starts; the fifth leader keeps all four.
  std::vector<Object> _スキルA, _スキルB, _スキルC, _スキルD;

  using 四つのプール = std::array<std::vector<Object>*, 4>;
  四つのプール プール() { return {&_スキルA, &_スキルB, &_スキルC, &_スキルD}; }
  /// Destroys the templates of the pools that are not the leader's, and empties their lists.
  static void リーダーのプールに絞る(const 四つのプール& プール);
};

}  // namespace game
