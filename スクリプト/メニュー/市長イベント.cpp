/*
 * Turns two pages with one button: the first click swaps the texts, the second opens the unlock
 * notice and hides the button's parent.
 */
#include "スクリプト/メニュー/市長イベント.h"

#include "engine/table.h"
#include "スクリプト/メニュー/メニューマネジャー.h"

namespace game {

COMPONENT_TABLE(市長イベント) {
  MEMBERS(_テキスト1, _テキスト2, _トゥルーモード解禁パネル, _1回目クリック済み, _クリック, _ボタンオン);
}

void 市長イベント::onStart() {
  _テキスト1.setActive(true);
  _テキスト2.setActive(false);
  読む間を置く();
}

void 市長イベント::_クリック() {
  メニューマネジャー::_サウンド呼び出し(選択の音);
  読む間を置く();
  if (std::exchange(_1回目クリック済み, true)) {
    _トゥルーモード解禁パネル.setActive(true);
    object().parent().setActive(false);
  } else {
    _テキスト1.setActive(false);
    _テキスト2.setActive(true);
  }
}

void 市長イベント::_ボタンオン() { object().get<engine::Button>()->interactable = true; }

// Locks the button for a second, so that a quick double tap cannot skip a page.
void 市長イベント::読む間を置く() {
  object().get<engine::Button>()->interactable = false;
  after(1, [this] { _ボタンオン(); });
}

}  // namespace game
