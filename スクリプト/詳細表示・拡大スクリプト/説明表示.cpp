/*
 * Fades a panel that already stands in the scene, so nothing is copied or destroyed. The six kinds
 * bind their own saved names to the one field 説明.
 */
#include "スクリプト/詳細表示・拡大スクリプト/説明表示.h"

#include "engine/table.h"
#include "スクリプト/ゲームマネジャー.h"

namespace game {

COMPONENT_TABLE(説明表示) {}
COMPONENT_TABLE(コイン説明表示) { ALIAS("_コイン説明", 説明); }
COMPONENT_TABLE(信用ポイント説明表示) { ALIAS("_信用ポイント説明", 説明); }
COMPONENT_TABLE(ライフポイント説明表示) { ALIAS("_ライフポイント説明", 説明); }
COMPONENT_TABLE(毒説明表示) { ALIAS("_毒説明", 説明); }
COMPONENT_TABLE(畏怖説明表示) { ALIAS("_畏怖説明", 説明); }
COMPONENT_TABLE(罠説明表示) { ALIAS("_罠説明", 説明); }

bool 説明表示::離すといつも鳴る() const { return !状態::_処理中; }

bool 説明表示::見せる() {
  play(fadeTo(説明, 1, 0.25F));
  // The panel is always there to show.
  return true;
}

void 説明表示::隠す() { play(fadeTo(説明, 0, 0.25F)); }

}  // namespace game
