#pragma once

#include "スクリプト/共通.h"

namespace game {

/// The mayor sees the player off, in the way that the story has come to.
class ロード画面の処理 : public Script<ロード画面の処理> {
  COMPONENT(ロード画面の処理);

  void onStart() override;

  std::array<Object, 3> _セリフ;  // by story progress
  Object _市長画像, _悪市長画像;
};

}  // namespace game
