#pragma once

#include "スクリプト/イベントスクリプト/特殊/スキル選択.h"

namespace game {

/// The three skill choices that start a run. Each opens the next, and the last hands the board to the player.
class 初期スキル習得 : public Script<初期スキル習得, スキル選択> {
  COMPONENT(初期スキル習得);

  void _習得しない() override;

 private:
  const char* レアリティ() const override { return "コモン"; }
  void 開く() override;
  bool 元に戻せる() const override;
  void 閉じ始める() override {}
  float 消えてから待つ秒数() const override;
  void 閉じ終わる() override;
  /// Null for the last one.
  const char* 次のパネル() const;
};

}  // namespace game
