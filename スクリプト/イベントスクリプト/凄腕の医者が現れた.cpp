/*
 * Sells life for coins, and gives way to another event when the player cannot pay or already has
 * 10 life points or more.
 */
#include "スクリプト/イベントスクリプト/凄腕の医者が現れた.h"

#include "engine/content.h"
#include "engine/table.h"
#include "スクリプト/対象.h"

namespace game {

COMPONENT_TABLE(凄腕の医者が現れた) { MEMBERS(_ライフ増加, _やめておく); }

void 凄腕の医者が現れた::準備する() {
  値引きする(false);
  // This one panel opens however few coins the player has.
  const bool 払える = 状態::_所持コイン >= _価格 || name() == "レジェンドイベント27";
  if (!払える || 状態::_ライフポイント >= 10) 代わりに秘伝書を開く();
}

void 凄腕の医者が現れた::_ライフ増加() {
  if (!受け付ける(効果音::ライフ回復)) return;
  支払う();
  ライフを足す(engine::content("イベント", classType().name)["heart"].asInt(), {});
  _イベント終了();
}

}  // namespace game
