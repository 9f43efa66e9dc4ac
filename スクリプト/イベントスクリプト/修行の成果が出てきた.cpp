/*
 * Picks one of the player's skills that can rise by the panel's number of rarities, and shows it
 * beside its replacement. Accepting removes the old skill and teaches the new one; without a
 * suitable skill, another event opens instead.
 */
#include "スクリプト/イベントスクリプト/修行の成果が出てきた.h"

#include "engine/table.h"
#include "スクリプト/スキルの処理.h"
#include "スクリプト/盤面.h"

namespace game {

COMPONENT_TABLE(修行の成果が出てきた) {
  MEMBERS(_習得済みスキルの場所, _習得スキル, _新スキル, _新スキル情報, _親の名前, _スキルスロット番号);
  MEMBERS(_アップグレード, _やめておく);
  場所に名付ける(table, 1, "_習得済みスキル", "_習得済みスキル");
  場所に名付ける(table, 2, "_新しいスキル", "_新しいスキル");
}

void 修行の成果が出てきた::準備する() {
  // A panel of rarity 0 raises a skill by one step, a panel of rarity 2 by three.
  const int 上がる段数 = レアリティ() + 1;
  _習得スキル = random().pick(格上げできるもの(手放せるスキル(), 上がる段数));
  if (!_習得スキル) {
    代わりに秘伝書を開く();
    return;
  }
  場所を書く();
  スキルを提示(_習得スキル, 選択肢(1));

  // Counts from the skill's own rarity, not the panel's: a skill of rarity 1 raised by two steps
  // is replaced by one of rarity 3.
  const int 新しいレアリティ = レアリティの番号(_習得スキル.name()) + 上がる段数;
  _新スキル = 盤面._スキル一覧.find(random().pick(レアリティで絞る(盤面._スキル情報一覧, 新しいレアリティ)).name());
  _新スキル情報 = スキルを提示(_新スキル, 選択肢(2));
}

void 修行の成果が出てきた::場所を書く() {
  _親の名前 = _習得スキル.parent().name();
  if (_習得スキル.parent() == 盤面._スキルスロット) {
    _スキルスロット番号 = _習得スキル.siblingIndex();
    // Sibling indices start at 0, so the first skill in the slot reads as number 1.
    const std::string 順番 = std::to_string(_スキルスロット番号 + 1);
    _習得済みスキルの場所->set(Words{"場所：スキルスロット" + 順番 + "番目", "Place：Skill Slot " + 順番});
  } else {
    _習得済みスキルの場所->set(Words{"場所：スキルスロット外", "Place：Outside the slot"});
  }
}

void 修行の成果が出てきた::_アップグレード() {
  if (!受け付ける(効果音::注目)) return;
  大きく見せる(選択肢(2), 2.1F);
  // A skill that has left its pile since it was shown is kept. Only one from the slot has its parting effect.
  if (_習得スキル.parent().name() == _親の名前) {
    if (_習得スキル.parent() == 盤面._スキルスロット) {
      _習得スキル.get<スキルの処理>()->_忘却();
    } else {
      _習得スキル.destroy();
    }
  }
  スキルを習得(_新スキル.name());
  _イベント終了();
}

}  // namespace game
