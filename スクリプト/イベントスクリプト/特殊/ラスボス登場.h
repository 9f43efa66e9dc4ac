#pragma once

#include "engine/widgets.h"
#include "スクリプト/パネル.h"

namespace game {

/// The mayor drops his mask, a line to each click. It leads to the boss's arrival, which sets the game going again.
class ラスボス登場 : public Script<ラスボス登場, パネル> {
  COMPONENT(ラスボス登場);

  void _クリック時の処理();

  std::vector<Object> _セリフリスト;
  Object _画像;
  Object _仮面, _正体;  // his two looks, within the picture
  int _正体を現すセリフ = 0;
  Object _ランプ;
  Ref<engine::Button> _ボタン;
  int _セリフのカウント = 0;
  bool _セリフ処理中 = false;
  bool _クリック済み = false;

 private:
  void 開く() override;
  void 次のセリフへ();
};

}  // namespace game
