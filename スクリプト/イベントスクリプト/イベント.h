#pragma once

#include "スクリプト/選択パネル.h"

namespace game {

/// The frame of the between-turn events: a choice panel whose closing begins the player's turn and saves the run.
/// One class serves several panels, and picks its variant by the panel's name.
class イベント : public Script<イベント, 選択パネル> {
  COMPONENT(イベント);

  int _価格 = 0;
  Ref<Text> _価格テキスト;

 protected:
  /// Opens another event in its place, when this one has nothing to offer.
  void 代わりに開く(std::string_view パネル名);
  /// 0 to 3, by the rarity word in the panel's name.
  int レアリティ() const;

  /// Takes the discount off `_価格` and shows it; `所持金まで` also caps it at the coins held.
  void 値引きする(bool 所持金まで);

  // The two usual decline buttons.
  void コインをもらって断る();
  void 信用をもらって断る(int 量);

  void 閉じ始める() override;
  void 閉じ終わる() override;
};

}  // namespace game
