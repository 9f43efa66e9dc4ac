/*
 * Plays its chime whenever the engine reports the note shown.
 */
#include "スクリプト/チュートリアル/ミッションの処理.h"

#include "engine/table.h"
#include "スクリプト/対象.h"

namespace game {

COMPONENT_TABLE(ミッションの処理) {}

void ミッションの処理::onShown() { 音(効果音::注目); }

}  // namespace game
