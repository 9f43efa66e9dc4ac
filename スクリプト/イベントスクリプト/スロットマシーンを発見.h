#pragma once

#include "スクリプト/イベントスクリプト/結果を見せるイベント.h"

namespace game {

/// The slot machine pays twice the stake, or nothing. Which of the two is settled when it opens.
class スロットマシーンを発見 : public Script<スロットマシーンを発見, 結果を見せるイベント> {
  COMPONENT(スロットマシーンを発見);

  static constexpr std::array 賭け金{2, 4, 6};
  static constexpr int 配当の倍率 = 2;

  void 賭ける(int 枚数);
  void _購入しない() { 信用をもらって断る(やめた時の信用()); }

  int やめた時の信用() const { return 1 + レアリティ(); }

  int 勝率 = 0;  // in percent
  Object _選択後画面WIN, _選択後画面LOSE;
  bool _成功 = false;

 protected:
  void 準備する() override;
};

}  // namespace game
