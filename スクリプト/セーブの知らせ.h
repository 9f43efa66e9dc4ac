#pragma once

#include <optional>

#include "engine/graphics.h"
#include "スクリプト/共通.h"

namespace game {

/// What became of the save file at the start, in one line that names the kept copy; nothing when all went well.
std::optional<engine::Words> 始まりの知らせ();

/// Tells the player for a few seconds, without stopping the play, that a save has failed.
class セーブの失敗の知らせ : public Script<セーブの失敗の知らせ> {
  COMPONENT(セーブの失敗の知らせ);

  void onFrame() override;

  /// Save-and-quit stays when its save failed, and calls this to say so.
  static void 終了をやめた();

  Object _表示;
  Ref<engine::Text> _テキスト;
  float _表示秒数 = 4;

 private:
  void 表示する(const char* 知らせ);

  float _残り秒数 = 0;
};

}  // namespace game
