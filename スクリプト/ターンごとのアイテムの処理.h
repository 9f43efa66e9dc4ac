#pragma once

#include "スクリプト/共通.h"

namespace game {

/// Lets the held items act at the start and the end of a turn.
class ターンごとのアイテムの処理 : public Script<ターンごとのアイテムの処理> {
  COMPONENT(ターンごとのアイテムの処理);

  static inline float _間隔 = 0.5F;
  static inline float _拡大率 = 1.35F;

  // Each calls `_終了` once, and never before it has returned.
  void _ターン開始前のアイテムの処理(Action _終了);
  void _ターン終了時のアイテムの処理(Action _終了);
};

}  // namespace game
