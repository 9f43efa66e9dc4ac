#pragma once

#include "engine/widgets.h"
#include "スクリプト/共通.h"

namespace game {

/// The mayor's entrance, which opens the tutorial and gives way to his first page.
class 市長登場 : public Script<市長登場> {
  COMPONENT(市長登場);

  void onStart() override;

  void _クリック();
  void _再生();
  void _ボタンオン();

  Object _セリフ0, _クリック用パネル;
  Ref<engine::Button> _クリックボタン;
  bool _クリック済み = false;
};

}  // namespace game
