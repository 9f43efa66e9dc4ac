/*
 * Takes the payment, teaches a drawn skill and lets its card grow from nothing to 0.9 before the
 * event ends.
 */
#include "スクリプト/イベントスクリプト/はぐれ魔導師が現れた.h"

#include "engine/table.h"
#include "スクリプト/盤面.h"

namespace game {

COMPONENT_TABLE(はぐれ魔導師が現れた) { MEMBERS(_獲得スキル表示場所, _獲得); }

void はぐれ魔導師が現れた::_獲得() {
  if (!受け付ける(効果音::アイテム獲得)) return;
  支払う();
  const Object 表示 = スキルを提示(スキルを習得(スキルを引く().name()), _獲得スキル表示場所);
  表示.setScale(0);
  sequence().then(scaleTo(表示, 0.9F, 0.75F)).wait(1).call([this] { _イベント終了(); });
}

}  // namespace game
