/*
 * Draws up to four stocked items, prices them, and sells one; what 並べる stores for each place is
 * what 購入 later reads.
 */
#include "スクリプト/イベントスクリプト/アイテム商人が現れた.h"

#include "engine/table.h"
#include "スクリプト/ゲームマネジャー.h"
#include "スクリプト/盤面.h"

namespace game {

COMPONENT_TABLE(アイテム商人が現れた) {
  MEMBERS(_購入しない);
  FAMILY("_#つ目の価格", 値札, 1);
  FAMILY("_#つ目のアイテム", _アイテム, 1);
  FAMILY("_割引後価格#", _割引後価格, 1);
  FAMILY("_#つ目購入不可", _購入不可, 1);
  FAMILY("_#つ目を購入", 購入, 1, 4);
}

int アイテム商人が現れた::値段(Object アイテム) const {
  const int 番号 = レアリティの番号(アイテム.name());
  // A name that lacks the rarity word of its number is priced 0, which means not stocked.
  return 含む(アイテム.name(), レアリティの種類.at(番号)) ? 定価.at(番号) : 0;
}

void アイテム商人が現れた::準備する() {
  std::vector<Object> 在庫 = 盤面._アイテム情報一覧.children();
  // Judged by the list price, so an item that the discount makes free stays in stock.
  std::erase_if(在庫, [this](Object アイテム) { return 値段(アイテム) == 0; });
  std::size_t 位置 = 0;
  for (const Object アイテム : 重複なしで選ぶ(在庫, 4)) 並べる(位置++, アイテム, 値段(アイテム));
}

void アイテム商人が現れた::並べる(std::size_t 位置, Object アイテム, int 定価) {
  _アイテム.at(位置) = アイテムを提示(アイテム.name(), _選択肢.at(位置));
  const int 価格 = _割引後価格.at(位置) = 割引後(定価);
  // A price equal to the coins held can still be paid.
  _購入不可.at(位置) = 状態::_所持コイン < 価格;
  if (_購入不可.at(位置)) {
    値札.at(位置)->set(Words{"コイン不足のため購入不可", "Not enough coins!"});
    _アイテム.at(位置).setOpacity(0.55F);
  } else {
    const std::string 数字 = std::to_string(価格);
    値札.at(位置)->set(Words{"価格：" + 数字 + "コイン", "Price：" + 数字 + " Coin"});
  }
}

void アイテム商人が現れた::購入(int 番号) {
  // Buttons count from 1, the arrays from 0. An unaffordable place returns before 受け付ける is called.
  if (_購入不可.at(番号 - 1) || !受け付ける(効果音::アイテム獲得)) return;
  大きく見せる(選択肢(番号), 2);
  状態::_所持コイン -= _割引後価格.at(番号 - 1);
  アイテムを獲得(_アイテム.at(番号 - 1).name());
  _イベント終了();
}

}  // namespace game
