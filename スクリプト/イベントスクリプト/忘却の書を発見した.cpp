/*
 * Shows up to four of the player's skills with their locations, and pays coins for forgetting one.
 * The arrays share one index, the place, which is the button's number minus one; all of them are
 * filled when the panel opens and read again on the press.
 */
#include "スクリプト/イベントスクリプト/忘却の書を発見した.h"

#include "engine/table.h"
#include "スクリプト/スキルの処理.h"
#include "スクリプト/対象.h"

namespace game {

COMPONENT_TABLE(忘却の書を発見した) {
  MEMBERS(_コイン獲得, _忘れない);
  FAMILY("_選択スキル#", _選択肢, 0);
  FAMILY("_#つ目の場所", _場所, 1);
  FAMILY("_#つ目のスキル", _スキル, 1);
  FAMILY("忘れるスキル#", 忘れるスキル, 1);
  FAMILY("_#つ目の親の名前", _親の名前, 1);
  FAMILY("_#つ目のスキルスロット番号", _スキルスロット番号, 1);
  FAMILY("_#つ目を忘却", 忘却, 1, 4);
}

void 忘却の書を発見した::準備する() {
  if (所持スキル().empty()) {
    代わりに秘伝書を開く();
    return;
  }
  std::size_t 位置 = 0;
  // With fewer than four skills to choose from, the later places keep their empty values.
  for (const Object スキル : 重複なしで選ぶ(手放せるスキル(), 4)) 並べる(位置++, スキル);
}

void 忘却の書を発見した::並べる(std::size_t 位置, Object スキル) {
  忘れるスキル.at(位置) = スキル;
  _スキル.at(位置) = スキルを提示(スキル, _選択肢.at(位置));
  _親の名前.at(位置) = スキル.parent().name();

  Words 場所{"場所：スキルスロット外", "Place：Outside of the skill slot"};
  if (スキル.parent() == 盤面._スキルスロット) {
    _スキルスロット番号.at(位置) = スキル.siblingIndex();
    // The skill at index 1 is announced as the 2nd in the slot.
    const int 順番 = スキル.siblingIndex() + 1;
    const std::string 数字 = std::to_string(順番);
    場所 = {"場所：スキルスロット" + 数字 + "番目", "Place：" + 数字 + 序数の語尾(順番) + " in the skill slot"};
  }
  _場所.at(位置)->setEnabled(true);
  _場所.at(位置)->set(場所);
}

void 忘却の書を発見した::忘却(int 番号) {
  // An empty parent name marks a place without a skill. It is tested first, so that pressing such
  // a place does not use up the choice or play the sound.
  if (_親の名前.at(番号 - 1).empty() || !受け付ける(効果音::コイン獲得)) return;
  大きく見せる(選択肢(番号), 2);
  if (const auto スキル = 忘れるスキル.at(番号 - 1).get<スキルの処理>()) スキル->_忘却();
  _コイン獲得();
  _イベント終了();
}

void 忘却の書を発見した::_コイン獲得() { コインを足す(報酬(), {}); }

}  // namespace game
