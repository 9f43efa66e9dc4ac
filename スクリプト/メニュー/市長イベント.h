#pragma once

#include "スクリプト/共通.h"

namespace game {

/// On the button of the mayor's two pages, which lead to the notice of the true mode.
class 市長イベント : public Script<市長イベント> {
  COMPONENT(市長イベント);

  void onStart() override;

  void _クリック();
  void _ボタンオン();

  Object _テキスト1, _テキスト2, _トゥルーモード解禁パネル;
  bool _1回目クリック済み = false;

 private:
  void 読む間を置く();
};

}  // namespace game
