/*
 * Fills the panel's places with different items of the rarity that the subclass names, and grants
 * the one that is pressed.
 */
#include "スクリプト/イベントスクリプト/特殊/アイテム選択.h"

#include "engine/table.h"
#include "スクリプト/対象.h"

namespace game {

COMPONENT_TABLE(アイテム選択) {
  ALIAS("_獲得しない", 断る);
  FAMILY("_#つ目を獲得", 獲得, 1, 4);
  FAMILY("_#つ目のアイテム", _アイテム, 1);
}
COMPONENT_TABLE(特殊6) {}
COMPONENT_TABLE(特殊7) {}
COMPONENT_TABLE(特殊8) {}
COMPONENT_TABLE(特殊9) {}

int アイテム選択::開く音() const { return 無音; }  // the opener has played its own

void アイテム選択::準備する() {
  // Counts the places that this panel really has; an unset Object converts to false.
  const auto 場所の数 =
      static_cast<int>(std::ranges::count_if(_選択肢, [](Object 場所) { return static_cast<bool>(場所); }));
  // With four places, -1 offers four items, 2 offers two, and 6 is cut to four.
  const int 個数 = _個数 < 0 ? 場所の数 : std::min(_個数, 場所の数);
  const std::vector<Object> 候補 = 重複なしで選ぶ(名前で絞る(盤面._アイテム情報一覧, レアリティ()), 個数);
  // Items fill the places from the first on, so a panel with fewer places must leave its gaps at
  // the end.
  for (std::size_t i = 0; i < 候補.size(); ++i) _アイテム.at(i) = アイテムを提示(候補[i].name(), _選択肢.at(i));
}

void アイテム選択::獲得(int 番号) {
  if (!受け付ける(効果音::アイテム獲得)) return;
  const Object 表示 = _アイテム.at(番号 - 1);
  play(scaleTo(表示, 2, 0.5F));
  _イベント終了();
  アイテムを獲得(表示.name());
}

}  // namespace game
