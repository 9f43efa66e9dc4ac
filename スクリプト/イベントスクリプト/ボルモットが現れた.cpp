/*
 * Puts one fixed item on offer and, once the offer is accepted, takes the price, enlarges the
 * display, hands the item over and closes.
 */
#include "スクリプト/イベントスクリプト/ボルモットが現れた.h"

#include "engine/table.h"
#include "スクリプト/盤面.h"

namespace game {

COMPONENT_TABLE(ボルモットが現れた) {
  MEMBERS(_獲得する, _やめておく);
  場所に名付ける(table, 1, "_竜の玉の場所", "_販売アイテム");
}

namespace {

constexpr std::string_view 商品 = "コモン-竜の玉";

}  // namespace

void ボルモットが現れた::準備する() {
  アイテムを提示(商品, 選択肢(1));
  値引きする(true);
}

void ボルモットが現れた::_獲得する() {
  if (!受け付ける(効果音::アイテム獲得)) return;
  支払う();
  大きく見せる(選択肢(1), 2);
  アイテムを獲得(商品);
  _イベント終了();
}

}  // namespace game
