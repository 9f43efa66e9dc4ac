#pragma once

#include "スクリプト/メニュー/メニューマネジャー.h"
#include "スクリプト/メニュー/レベルアップ解除の処理.h"

namespace game {

/// Celebrates the card that was just levelled, then leads to the next choice or back to the menu.
class レベルアップ演出 : public Script<レベルアップ演出> {
  COMPONENT(レベルアップ演出);

  void onShown() override;
  void onHidden() override { _エフェクト生成場所.child(0).destroy(); }

  void クリック();

  Ref<メニューマネジャー> _メニューマネジャー;
  Ref<レベルアップ解除の処理> _レベルアップ解除の処理;
  Object _演出場所, _エフェクト, _エフェクト生成場所;
};

}  // namespace game
