#pragma once

#include "スクリプト/共通.h"

namespace game {

/// The sequence of one card or skill effect while it is being built. What the effect's function does itself happens
/// at that moment; what it adds here happens later, step by step. The end action follows by itself.
class 手順 {
 public:
  手順(Sequence 流れ, Action 終了) : 流れ_(流れ), 終了_(std::move(終了)) {}

  手順& 実行(Action 処理);
  手順& 待つ(float 秒);
  /// A step and the usual pause after it.
  手順& 一手(Action 処理, float 間 = 0.35F) { return 実行(std::move(処理)).待つ(間); }
  /// The next step waits for this tween.
  手順& 動かす(engine::Tween 動き);

  /// For an effect that ends elsewhere: whoever takes the end action must call it exactly once.
  Action 終了を引き取る() { return std::exchange(終了_, {}); }
  /// Adds the end action, unless it was taken.
  void 仕上げる();

  Sequence 流れ() const { return 流れ_; }

 private:
  Sequence 流れ_;
  Action 終了_;
};

/// Adds a fight outside the battle: the enemy lunges at the ally on its row, and `パワー差` (the enemy's power less
/// the ally's) decides what both are left with. No life is lost. The caller holds `状態::_戦闘中`.
void その場で戦わせる(手順& 順, int 列, std::function<int()> パワー差);

// For a step of an effect. The panel pauses the effect's sequence inside the wait that must follow that step.

/// Opens the special panel of that name. The copy keeps its "(Clone)", by which some panels know themselves.
Object 効果でパネルを開く(std::string_view 名前);
/// Offers items of a rarity, from 0 to 3: as many as its panel has places, or `数` of them if it is given.
void アイテムの選択を開く(int レアリティ, int 数 = -1);
/// Opens "博打1" to "博打4" and leaves the busy flags alone. The outcome is in `状態::_博打成功` when the sequence goes
/// on.
void 博打を開く(std::string_view 名前);
/// Opens an event drawn by the trust points.
void 効果でイベントを開く();

}  // namespace game
