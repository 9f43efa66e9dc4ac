#pragma once

#include "engine/widgets.h"
#include "スクリプト/共通.h"

namespace game {

/// Lets the player take levels off cards and put them back, once the level-ups are over.
class レベルアップ解除の処理 : public Script<レベルアップ解除の処理> {
  COMPONENT(レベルアップ解除の処理);

  /// A card's switch: on means that its level is taken off.
  static Ref<engine::Toggle> チェックボックス(Object カード);
  /// Shows the two buttons if they may be used, and hides them if not.
  void ボタンを見せる() const;

  /// Follows the switch of the zoomed card.
  void _レベルアップ解除();
  void _全カードのレベルアップを解除() { 全カードを(false); }
  void _全カードのレベルアップを復元() { 全カードを(true); }

  Object _カードの拡大場所, _カードビュー;
  Object 解除ボタン, 復元ボタン;

 private:
  void 全カードを(bool レベルあり);
};

}  // namespace game
