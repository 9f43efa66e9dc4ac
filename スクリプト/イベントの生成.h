#pragma once

#include "スクリプト/共通.h"
#include "スクリプト/割合リスト.h"

namespace game {

/// Draws the between-turn event: the more trust, the rarer.
class イベントの生成 : public Script<イベントの生成> {
  COMPONENT(イベントの生成);

  void onStart() override;
  /// Opens one. The caller has set the busy flags.
  void _イベントの生成();

  static inline 割合リスト _現在のイベント割合リスト;

  // To try one event out: every draw opens it.
  bool _テスト = false;
  Object _テストするイベント;
};

}  // namespace game
