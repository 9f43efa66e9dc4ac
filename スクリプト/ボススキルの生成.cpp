#include "スクリプト/ボススキルの生成.h"

#include "engine/table.h"

namespace game {

COMPONENT_TABLE(ボススキルの生成) {}

void ボススキルの生成::_ボススキルの生成() {}
void ボススキルの生成::_ボススキル消去() {}

}  // namespace game
