/*
 * Holds what the event panels share: replacing a panel, prices, filters for the offers, declining,
 * and closing. A handler first asks 受け付ける, then changes coins or trust, and ends with _イベント終了.
 */
#include "スクリプト/イベントスクリプト/イベント.h"

#include "engine/table.h"
#include "スクリプト/スキルの処理.h"
#include "スクリプト/スキルの生成.h"
#include "スクリプト/セーブとロードの処理.h"
#include "スクリプト/対象.h"

namespace game {

COMPONENT_TABLE(イベント) { MEMBERS(_価格, _価格テキスト); }

void イベント::代わりに開く(std::string_view パネル名) {
  パネルを出す(盤面._イベント一覧.find(パネル名));
  object().destroy();
}

void イベント::代わりに開く(int 番号) {
  代わりに開く(std::string(レアリティの種類.at(レアリティ())) + "イベント" + std::to_string(番号));
}

void イベント::代わりに商人を開く() {
  constexpr std::array 商人の数{2, 3, 3, 2};
  // Merchant panels are numbered from 3. Rarity 0 has two, so it opens number 3 or 4.
  代わりに開く(3 + random().below(商人の数.at(レアリティ())));
}

int イベント::レアリティ() const { return レアリティの番号(name()); }

std::vector<Object> イベント::レアリティで絞る(Object 一覧, int 番号) {
  return 名前で絞る(一覧, レアリティの種類.at(番号));
}

void イベント::大きく見せる(Object 物, float 倍率) {
  物.setSiblingIndex(物.parent().childCount() - 1);
  play(scaleTo(物, 倍率, 0.5F));
}

int イベント::割引後(int 定価) { return std::max(0, 差(定価, 状態::_コイン割引)); }

void イベント::値引きする(bool 所持金まで) {
  _価格 = 割引後(_価格);
  // Capped after the discount: a price of 10 less 3 is 7, and with 5 coins it becomes 5.
  if (所持金まで) _価格 = std::min(_価格, 状態::_所持コイン);
  if (_価格テキスト) _価格テキスト->setNumber(_価格);
}

void イベント::支払う() const { 状態::_所持コイン -= _価格; }

std::vector<Object> イベント::手放せるスキル() {
  std::vector<Object> スキル = 所持スキル();
  std::erase_if(スキル, [](Object 物) {
    // Only skills in the slot are tested; those in other piles always stay in the list.
    return 物.parent() == 盤面._スキルスロット && (物.opacity() != 1 || 物.get<スキルの処理>()->_このスキル発動中);
  });
  return スキル;
}

std::vector<Object> イベント::格上げできるもの(std::vector<Object> 候補, int 段数) {
  std::erase_if(候補, [段数](Object 物) { return レアリティの番号(物.name()) + 段数 >= std::ssize(レアリティの種類); });
  return 候補;
}

Object イベント::アイテムを引いて提示(int レアリティ番号, std::vector<Object>& 候補, Object 場所) {
  候補 = レアリティで絞る(盤面._アイテム情報一覧, レアリティ番号);
  return アイテムを提示(random().pick(候補).name(), 場所);
}

void イベント::コインをもらって断る() {
  if (!受け付ける(効果音::コイン獲得)) return;
  コインを足す(断った時のコイン, {});
  _イベント終了();
}

void イベント::信用をもらって断る(int 量) {
  if (!受け付ける(効果音::信用獲得)) return;
  信用を足す(量, {});
  _イベント終了();
}

void イベント::閉じ始める() {
  選択パネル::閉じ始める();
  // An event called by an effect neither prepares skills here nor saves below.
  if (!状態::_効果によるイベント呼び出し) スキルの生成::_スキル準備();
}

void イベント::閉じ終わる() {
  if (!状態::_効果によるイベント呼び出し) 盤面.係<セーブとロードの処理>()->_セーブ();
  選択を終える();
}

}  // namespace game
