#pragma once

#include "スクリプト/共通.h"

namespace game {

// A card's power exists only as the text that it shows. These serve hand cards, templates and played copies alike.
int カードのパワー(Object カード);
void カードのパワーを(Object カード, int パワー);
void カードを強化(Object カード, int 量);

bool レベルの印がある(Object カード);
/// Whether it has no on-play effect.
bool 効果なしのカード(Object カード);
/// The fruits under the child "果物" of a card or an ally slot, without blank and hidden icons.
std::vector<std::string> 見えている果物(Object 持ち主);
/// A wildcard stacks on any ally and leaves the row's fruits as they are.
bool 万能のカード(Object カード);

/// On every card: knows its base power and shows its level.
class カードの処理 : public Script<カードの処理> {
  COMPONENT(カードの処理);

  void onSceneCreated() override;
  void onStart() override;

  void _アップグレード処理();
  void _ダウングレード処理();
  void _テキストアップグレード();
  void _テキストダウングレード();

  int _パワー = 0;
  Ref<Text> _パワーテキスト;
  Ref<Image> _レベル画像;
  Ref<Text> _効果テキスト;

 private:
  void レベルを見せる();
  void 効果の数を書き換える(int 前, int 後);
};

}  // namespace game
