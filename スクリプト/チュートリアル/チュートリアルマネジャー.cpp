#include "スクリプト/チュートリアル/チュートリアルマネジャー.h"

#include "engine/table.h"

namespace game {

COMPONENT_TABLE(チュートリアルマネジャー) { MEMBERS(_チュートリアル中, _進行度); }

}  // namespace game
