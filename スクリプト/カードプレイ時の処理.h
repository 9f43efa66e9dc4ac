#pragma once

#include "スクリプト/共通.h"

namespace game {

/// One ally row: holds its ally's power and fruits, and takes the cards that are dropped on it.
class カードプレイ時の処理 : public Script<カードプレイ時の処理> {
  COMPONENT(カードプレイ時の処理);

  static constexpr int パワーの上限 = 99999;

  void onSceneCreated() override;
  void onFrame() override;
  void onDrop(const PointerEvent& 入力) override;

  int 列() const;
  static int 費用(Object カード);
  /// The fruit rule: whether the card could stand on this row as it is now.
  bool 重ねられる(Object カード) const;
  void ヒントを出す(Object カード) const;
  void ヒントを消す() const;
  /// Whether one of the row's visible icons shows that sprite.
  bool 果物が見えている(std::string_view 絵) const;

  // A play, in the order of its steps. The first is in 味方の変更.cpp.
  void _味方の変更(Object カード);
  void _果物の取得と表示(Object カード);
  void _プレイしたカードの処理(Object カード);
  void _古いものを消す() const;
  /// Runs the effect of `_対象カード名`, then calls the action.
  void _カード効果(Action _カード効果終了);

  int _味方のパワー = 0;
  bool _ターン開始時ダウン = false;  // a boss has struck it down: it falls when the next turn begins
  Object _最後にプレイしたカード;

  std::string _対象カード名;
  int _プレイするカードのパワー = 0;
  bool _発動条件達成 = false;  // set by some effects; lasts into a doubled run

  Object _味方ロケーション;  // holds the ally; in the frame of a stacked play, the old one and then the new one
  Ref<Text> _味方のパワーテキスト;
  std::array<Ref<Image>, 5> _果物;

 private:
  bool プレイできそう(Object カード) const;
  void プレイする(Object カード);
  void アイテムの常時効果(Object カード, bool 重ねた) const;
  void 効果の後();
  void プレイを終える();
};

}  // namespace game
