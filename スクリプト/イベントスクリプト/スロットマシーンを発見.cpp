/*
 * Settles the result when the panel opens, so that a bet just takes the stake, fades in the
 * matching screen and, after a win, pays out.
 */
#include "スクリプト/イベントスクリプト/スロットマシーンを発見.h"

#include "engine/table.h"
#include "スクリプト/対象.h"

namespace game {

COMPONENT_TABLE(スロットマシーンを発見) {
  MEMBERS(_選択後画面WIN, _選択後画面LOSE, _成功, _購入しない);
  for (const int 口 : 賭け口) FAMILY("_#コインを入れる", 賭ける, 口, 口);
}

void スロットマシーンを発見::準備する() {
  constexpr std::array 宝箱の番号{15, 16, 14};
  // The largest stake must be affordable, so that each of the buttons can be paid for.
  if (状態::_所持コイン < std::ranges::max(賭け金)) {
    代わりに開く(宝箱の番号.at(レアリティ()));
  } else {
    _成功 = random().range(0, 100) < 勝率;
  }
}

void スロットマシーンを発見::賭ける(int 口) {
  if (!受け付ける(効果音::賭け金)) return;
  // Button 4 is second in 賭け口, so it bets the second stake.
  const int 枚数 = 賭け金.at(std::ranges::find(賭け口, 口) - 賭け口.begin());
  コインを足す(-枚数, {});
  const Sequence 流れ = 選択を消していく(0.5F, 0.25F).then(fadeTo(_成功 ? _選択後画面WIN : _選択後画面LOSE, 1, 0.35F));
  if (_成功) {
    流れ.call([this, 枚数] {
      選択を隠す();
      // The stake has already gone, so a bet of 5 pays 10 and leaves the player 5 up.
      コインを足す(枚数 * 配当の倍率, {});
    });
  }
  見せてから閉じる(流れ, 1.75F);
}

}  // namespace game
