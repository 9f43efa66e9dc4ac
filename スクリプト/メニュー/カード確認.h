#pragma once

#include "スクリプト/メニュー/レベルアップ演出.h"

namespace game {

/// On every card of the menu: a click zooms a card of the list, and levels a card on offer.
class カード確認 : public Script<カード確認> {
  COMPONENT(カード確認);

  static constexpr float 普段の倍率 = 0.36F;

  void onStart() override { _レベルアップ演出->_レベルアップ解除の処理->ボタンを見せる(); }
  void onClick(const PointerEvent& event) override;
  void onEnter(const PointerEvent& event) override;
  void onLeave(const PointerEvent& event) override;

  Ref<メニューマネジャー> _メニューマネジャー;
  Ref<レベルアップ演出> _レベルアップ演出;
  Object _拡大場所;

 private:
  void 拡大する() const;
  void レベルアップする() const;
};

}  // namespace game
