#include "スクリプト/音量調整.h"

#include "engine/table.h"

namespace game {

COMPONENT_TABLE(音量調整) { MEMBERS(_環境音); }

}  // namespace game
