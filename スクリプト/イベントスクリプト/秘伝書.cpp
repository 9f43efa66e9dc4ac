/*
 * Subclasses choose the rarity and the price; this base lays out the cards, and on a choice takes
 * the price before teaching the skill.
 */
#include "スクリプト/イベントスクリプト/秘伝書.h"

#include "engine/table.h"
#include "スクリプト/盤面.h"

namespace game {

COMPONENT_TABLE(秘伝書) {
  FAMILY("_選択スキル#", _選択肢, 0);
  FAMILY("_#つ目のスキル", _スキル, 1);
  FAMILY("_#つ目を習得", 習得, 1, 4);
}

void 秘伝書::スキルを並べる(int レアリティ番号) {
  int 番号 = 0;
  for (const Object 候補 : 重複なしで選ぶ(レアリティで絞る(盤面._スキル情報一覧, レアリティ番号), 4)) {
    _スキル.at(番号) = スキルを提示(盤面._スキル一覧.find(候補.name()), _選択肢.at(番号));
    ++番号;
  }
}

void 秘伝書::習得(int 番号) {
  const Object スキル = _スキル.at(番号 - 1);
  // An empty box is turned away before 受け付ける is called.
  if (!スキル || !受け付ける(効果音::スキル習得)) return;
  代償を払う();
  大きく見せる(選択肢(番号), 2);
  _イベント終了();
  スキルを習得(スキル.name());  // behind the discards that the closing has just returned
}

}  // namespace game
