/*
 * Picks up to four of the owned skills that can be forgotten, and shows a display card and the
 * location of each. The choice acts on the real skill kept in 本体, not on its display card.
 */
#include "スクリプト/イベントスクリプト/特殊/特殊10.h"

#include "engine/table.h"
#include "スクリプト/スキルの処理.h"
#include "スクリプト/対象.h"

namespace game {

COMPONENT_TABLE(特殊10) {
  ALIAS("_忘れない", 断る);
  FAMILY("_#つ目を忘却", 忘却, 1, 4);
  FAMILY("_選択スキル#", _選択肢, 0);
  FAMILY("_#つ目の場所", _場所, 1);
  FAMILY("_#つ目のスキル", _スキル, 1);
  FAMILY("_#つ目の親の名前", _親の名前, 1);
  FAMILY("_#つ目のスキルスロット番号", _スキルスロット番号, 1);
}

namespace {

bool スロットにある(Object スキル) { return スキル.parent() == 盤面._スキルスロット; }

// A skill in the slot is ruled out while it is firing or not fully opaque; one outside the slot is
// never ruled out.
bool 忘れられない(Object スキル) {
  return スロットにある(スキル) && (スキル.opacity() != 1 || スキル.get<スキルの処理>()->_このスキル発動中);
}

Words 場所の文(Object スキル) {
  if (!スロットにある(スキル)) return {"場所：スキルスロット外", "Place：Outside of the skill slot"};
  const int 番目 = スキル.siblingIndex() + 1;
  const std::string 数 = std::to_string(番目);
  return {"場所：スキルスロット" + 数 + "番目", "Place：" + 数 + 序数の語尾(番目) + " in the skill slot"};
}

}  // namespace

特殊10::特殊10() {
  普段の倍率 = 0.9F;
  ズームの倍率 = 1;
}

int 特殊10::開く音() const { return 無音; }  // the opener has played its own

void 特殊10::準備する() {
  std::vector<Object> 候補 = 所持スキル();
  std::erase_if(候補, 忘れられない);
  候補 = 重複なしで選ぶ(std::move(候補), 4);
  for (std::size_t i = 0; i < 候補.size(); ++i) {
    const Object スキル = 本体.at(i) = 候補[i];
    _スキル.at(i) = スキルを提示(スキル, _選択肢.at(i));
    _親の名前.at(i) = スキル.parent().name();
    // 0 means both the first slot and no slot at all; the parent's name tells them apart.
    _スキルスロット番号.at(i) = スロットにある(スキル) ? スキル.siblingIndex() : 0;
    _場所.at(i)->setEnabled(true);
    _場所.at(i)->set(場所の文(スキル));
  }
}

void 特殊10::忘却(int 番号) {
  if (!受け付ける(効果音::眠り)) return;
  play(scaleTo(選択肢(番号), 2, 0.5F));
  // A box without an offer has no skill component here, so nothing is forgotten.
  if (const auto スキル = 本体.at(番号 - 1).get<スキルの処理>()) スキル->_忘却();
  _イベント終了();
}

}  // namespace game
