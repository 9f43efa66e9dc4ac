/*
 * Turns press, release and hiding into one 見せる and at most one matching 隠す. 見せている remembers
 * whether something is shown, and is cleared before hiding, so a release followed by onHidden
 * hides once.
 */
#include "スクリプト/詳細表示・拡大スクリプト/長押し表示.h"

#include "engine/table.h"
#include "スクリプト/VibrationMng.h"
#include "スクリプト/ゲームマネジャー.h"

namespace game {

COMPONENT_TABLE(長押し表示) {}

bool 長押し表示::押せる() const { return !状態::_処理中 && !状態::_ドラッグ中; }

void 長押し表示::onPress(const PointerEvent& 入力) {
  if (!入力.primary || !押せる()) return;
  VibrationMng::短く振動();
  ゲームマネジャー::_サウンド呼び出しワンショット(効果音::詳細表示);
  見せている = 見せる();
}

void 長押し表示::onRelease(const PointerEvent& 入力) {
  if (!入力.primary) return;
  if (見せている || 離すといつも鳴る()) ゲームマネジャー::_サウンド呼び出しワンショット(効果音::詳細表示);
  onHidden();
}

void 長押し表示::onHidden() {
  if (std::exchange(見せている, false)) 隠す();
}

}  // namespace game
