#pragma once

#include "スクリプト/イベントスクリプト/結果を見せるイベント.h"

namespace game {

/// The slot machine pays twice the stake, or nothing. Which of the two is settled when it opens.
class スロットマシーンを発見 : public Script<スロットマシーンを発見, 結果を見せるイベント> {
  COMPONENT(スロットマシーンを発見);

  /// The stake buttons' handlers keep the names that they were first given, "_2コインを入れる" and so on; each bets
  /// the stake of its place in the entry's "stakes".
  static constexpr std::array 賭け口{2, 4, 6};
  static constexpr int 配当の倍率 = 2;

  void 賭ける(int 口);
  void _購入しない() { 信用をもらって断る(やめた時の信用()); }

  int やめた時の信用() const { return 1 + レアリティ(); }

  int 勝率 = 0;                             // in percent
  std::array<int, 賭け口.size()> 賭け金{};  // the entry's, in the order of the buttons
  Object _選択後画面WIN, _選択後画面LOSE;
  bool _成功 = false;

 protected:
  void 準備する() override;
};

}  // namespace game
