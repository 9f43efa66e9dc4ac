#pragma once

#include "engine/widgets.h"
#include "スクリプト/パネル.h"

namespace game {

/// Opens every stage: draws its boss, introduces it and starts the music. The game stands still until the click.
class ボス登場 : public Script<ボス登場, パネル> {
  COMPONENT(ボス登場);

  void クリック();
  void _再生();
  void _ボタンオン();

  Ref<Image> _ボス画像;
  Ref<Text> _ステージ番号テキスト, _ターン数テキスト, _ボス名テキスト, _説明テキスト;
  Object _敵のパワーが上昇;
  Ref<engine::Button> _クリックボタン;
  bool _クリック済み = false;

 private:
  void 開く() override;
  void ボスを紹介する();
};

}  // namespace game
