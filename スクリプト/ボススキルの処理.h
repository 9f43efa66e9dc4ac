#pragma once

#include "スクリプト/共通.h"

namespace game {

/// On every boss-skill card.
class ボススキルの処理 : public Script<ボススキルの処理> {
  COMPONENT(ボススキルの処理);

  void _ボススキル発動();

  int _ボススキルダメージ = 0;
  int _ボススキルバフ = 0;
  Ref<Text> _スキル効果テキスト;
  Ref<Image> _果物, _果物2;

  // The card of that name is on the board, so plays of certain cards are counted.
  static inline bool _メガトンパンチ = false;
  static inline bool _ウインク = false;
  static inline bool _封印 = false;
  static inline bool _最後の審判 = false;
};

}  // namespace game
