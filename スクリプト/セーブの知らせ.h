#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/graphics.h"
#include "engine/save_store.h"
#include "スクリプト/共通.h"

namespace game {

/// Whether the lines would fit where they are shown, in that language.
using 始まりの知らせが収まるか = std::function<bool(const std::string& 文, bool 日本語)>;
/// What became of the save files at the start, a line for each thing that the player needs to know; nothing when all
/// went well. With `収まる`, as many of the rejected values as fit, and how many more there are.
std::optional<engine::Words> 始まりの知らせ(const 始まりの知らせが収まるか& 収まる = nullptr);
/// A new title reads them afresh: until then the line is made once for the notices as they are.
void 始まりの知らせを読み直す();
/// The title has told them: what the store finds from now on, the note at the top tells.
void 始まりの知らせを終える();

/// For a rejected value of the progress: its key, and what it held and holds now, as the notice can show them;
/// `断った控え`, the backup's value where that was refused as well.
engine::SaveNotice::Change 戻った値(const std::string& キー, const engine::Value& 前, const engine::Value& 今,
                                    const engine::Value* 断った控え = nullptr);

/// Tells the player for a few seconds, without stopping the play, that a save has failed, or what became of a part of
/// the save that was checked after the title.
class セーブの失敗の知らせ : public Script<セーブの失敗の知らせ> {
  COMPONENT(セーブの失敗の知らせ);

  void onFrame() override;

  /// Save-and-quit stays when its save failed, and calls this to say so.
  static void 終了をやめた();

  static constexpr double 表示秒数 = 4;

  Object _表示;
  Ref<engine::Text> _テキスト;

 private:
  std::size_t _見せた番号 = 0;  // the note last set in this scene's text
};

}  // namespace game
