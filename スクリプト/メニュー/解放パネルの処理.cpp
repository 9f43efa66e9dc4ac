/*
 * Closes a notice and brings back the menu screen.
 */
#include "スクリプト/メニュー/解放パネルの処理.h"

#include "engine/table.h"

namespace game {

COMPONENT_TABLE(解放パネルの処理) {
  MEMBERS(_メニューマネジャー, _時短, _レベルアップ解除解禁パネル, _非表示, _ボタンオン, _チュートリアルへ);
}

void 解放パネルの処理::onShown() {
  object().get<engine::Button>()->interactable = _時短;
  if (!_時短) after(0.5F, [this] { _ボタンオン(); });
}

void 解放パネルの処理::_非表示() {
  メニューマネジャー::_サウンド呼び出し(決定の音);
  object().parent().setActive(false);
  // Until this is set, each redraw of the menu opens that notice again.
  if (_レベルアップ解除解禁パネル) メニューマネジャー::_カードのレベルアップ解除解禁パネル表示済み = true;
  _メニューマネジャー->_メニュー画面.setActive(true);
}

}  // namespace game
