#pragma once

#include "スクリプト/メニュー/メニューマネジャー.h"

namespace game {

/// The title, which lies over the menu, and where a tap on it leads.
class タイトル画面 : public Script<タイトル画面> {
  COMPONENT(タイトル画面);

  void onSceneCreated() override;

  void _クリック();
  /// On to the language choice.
  void _クリックA();
  /// On to the menu.
  void _クリックC();
  void _BGM再生();

  Ref<メニューマネジャー> _メニューマネジャー;
  Object _ロゴ, _カード確認, _言語の選択, _タイトルアニメーション;
  float _アニメーション時間 = 3;
  bool _クリック済み = false;
};

}  // namespace game
