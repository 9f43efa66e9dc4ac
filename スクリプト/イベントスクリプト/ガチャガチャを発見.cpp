/*
 * Sells one random item: the rarity is drawn by weight, then an item from that rarity's list.
 */
#include "スクリプト/イベントスクリプト/ガチャガチャを発見.h"

#include "engine/table.h"
#include "スクリプト/盤面.h"

namespace game {

COMPONENT_TABLE(ガチャガチャを発見) {
  MEMBERS(確率表, 当たりの光, _獲得アイテム表示場所, _獲得, _やめておく);
  for (std::size_t 番号 = 0; 番号 < レアリティの種類.size(); ++番号) {
    const std::string 名前 = std::string("_") + レアリティの種類.at(番号) + "アイテムリスト";
    table.element<&ガチャガチャを発見::アイテムリスト, std::vector<Object>>(名前, 番号);
  }
}

void ガチャガチャを発見::準備する() {
  // The cap lets a player with too few coins pay all they have.
  値引きする(true);
  for (int 番号 = 0; 番号 < std::ssize(アイテムリスト); ++番号) {
    アイテムリスト.at(番号) = レアリティで絞る(盤面._アイテム一覧, 番号);
  }
}

int ガチャガチャを発見::レアリティを引く() const {
  // Walks through the shares: with 60, 30 and 10, a draw of 75 leaves 15 after the first and stops
  // at index 1. The shares must add up to more than the highest draw, or the index runs past the
  // end.
  int 出目 = random().range(0, 100);
  int 番号 = 0;
  while (出目 >= 確率.at(番号)) 出目 -= 確率.at(番号++);
  return 番号;
}

void ガチャガチャを発見::_獲得() {
  if (!受け付ける(効果音::申し出を受ける)) return;
  支払う();
  const Object アイテム = アイテムを獲得(random().pick(アイテムリスト.at(レアリティを引く())).name());
  const Object 表示 = アイテムを提示(アイテム.name(), _獲得アイテム表示場所);
  表示.setScale(0);
  sequence()
      .then(scaleTo(表示, 0.9F, 0.75F).eased(engine::Ease::outBack))
      .join(fadeTo(確率表, 0, 0.2F))
      .join(fadeTo(当たりの光, 1, 0.5F))
      .wait(1)
      .call([this] { _イベント終了(); });
}

}  // namespace game
