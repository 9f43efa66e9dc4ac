#include "スクリプト/イベントスクリプト/特殊/ゲームオーバー.h"

#include "engine/table.h"

namespace game {

COMPONENT_TABLE(ゲームオーバー) { MEMBERS(_終了中); }

}  // namespace game
