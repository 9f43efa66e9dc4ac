#pragma once

#include "スクリプト/共通.h"

namespace game {

/// Makes a run survive the program being closed: starts the scene from the save or afresh, and writes the saves.
class セーブとロードの処理 : public Script<セーブとロードの処理> {
  COMPONENT(セーブとロードの処理);

  /// After the templates and the tutorial manager, before the card list.
  void onSceneCreated() override;

  /// The autosave.
  void _セーブ();
  /// Quits once the run is saved; when the save fails, the game stays and says so.
  void _セーブして終了();
  /// Writes the progress, and gives the saved run up.
  static void _ゲームオーバー時セーブ();
  static void _オプションのセーブ();
  static void _最終ターンパネルのセーブ();

  /// Sets the level-ups that the run has earned by the stage and turn that it has reached.
  static void 報酬を計算();
  /// The state of a new run.
  static void _初期化();
  /// Makes this scene the saved run and checks it, as a resumed run starts; throws engine::archive::Damaged, after
  /// which the scene is to be built anew. For trying the loader on its own.
  static void ランだけを読み込む();

  static inline bool _ロードする = false;  // a saved run waits to be resumed
  /// Set for the first moments of a resumed run, while its objects must not set themselves up again.
  static inline bool _途中再開用セーブデータあり = false;
  /// From save-and-quit until the program quits; cleared when its save failed and the game stays.
  static inline bool _終了のセーブ中 = false;

 private:
  static void _ロード();
  static Routine _セーブ処理(Action _終了);
};

}  // namespace game
