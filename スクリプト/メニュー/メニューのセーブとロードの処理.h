#pragma once

#include "スクリプト/共通.h"
#include "スクリプト/音量調整.h"

namespace game {

class カードのレベルアップ;

/// Reads the progress at the first menu of a launch, and writes it with the settings.
class メニューのセーブとロードの処理 : public Script<メニューのセーブとロードの処理> {
  COMPONENT(メニューのセーブとロードの処理);

  /// Before all else in the menu.
  void onSceneCreated() override;

  void _メニューのセーブ();
  void _セーブして終了();

  Ref<カードのレベルアップ> _カードのレベルアップ;
  Ref<音量調整> _音量調整;

 private:
  Routine _メニューのセーブ処理(Action _終了);
  void 保存する();
};

}  // namespace game
