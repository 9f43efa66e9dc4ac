/*
 * Draws up to four distinct skills of the rarity the subclass names, lays out a display card for
 * each, and learns the one chosen.
 */
#include "スクリプト/イベントスクリプト/特殊/スキル選択.h"

#include "engine/table.h"
#include "スクリプト/盤面.h"

namespace game {

COMPONENT_TABLE(スキル選択) {
  MEMBERS(_習得しない);
  FAMILY("_#つ目を習得", 習得, 1, 4);
  FAMILY("_選択スキル#", _選択肢, 0);
  FAMILY("_#つ目のスキル", _スキル, 1);
}
COMPONENT_TABLE(特殊1) {}
COMPONENT_TABLE(特殊2) {}
COMPONENT_TABLE(特殊3) {}
COMPONENT_TABLE(特殊4) {}

std::vector<Object> 提示するスキル(std::string_view レアリティ, engine::Random& 乱数) {
  return 重複なしで選ぶ(名前で絞る(盤面._スキル一覧, レアリティ), 4, 乱数);
}

void スキル選択::準備する() {
  const std::vector<Object> 候補 = 提示するスキル(レアリティ(), random());
  for (std::size_t i = 0; i < 候補.size(); ++i) _スキル.at(i) = スキルを提示(候補[i], _選択肢.at(i));
}

void スキル選択::習得(int 番号) {
  if (!受け付ける(効果音::スキル習得)) return;
  play(scaleTo(選択肢(番号), 2, 0.5F));
  _イベント終了();
  // Choices count from 1 and the array from 0: choice 3 learns the skill named by _スキル[2].
  スキルを習得(_スキル.at(番号 - 1).name());
}

void スキル選択::_習得しない() { 断る(); }

}  // namespace game
