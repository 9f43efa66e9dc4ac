#include "スクリプト/ターンごとのアイテムの処理.h"

#include "engine/table.h"

namespace game {

COMPONENT_TABLE(ターンごとのアイテムの処理) {}

void ターンごとのアイテムの処理::_ターン開始前のアイテムの処理(Action _終了) { after(0.1F, std::move(_終了)); }
void ターンごとのアイテムの処理::_ターン終了時のアイテムの処理(Action _終了) { after(0.1F, std::move(_終了)); }

}  // namespace game
