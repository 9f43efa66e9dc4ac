/*
 * Opens a notice for a lost item, which removes itself; both variants share 見せる and differ in
 * sound and heading.
 */
#include "スクリプト/アイテム消去.h"

#include "engine/table.h"
#include "スクリプト/対象.h"
#include "スクリプト/選択パネル.h"

namespace game {

COMPONENT_TABLE(アイテム消去) { MEMBERS(_生成場所, 見出し); }

void アイテム消去::アイテムを奪う(Object アイテム) {
  if (!アイテム) return;
  // The name is read for the notice before the item is destroyed.
  出す()->_アイテム消去(アイテム.name());
  アイテム.destroy();
}

Ref<アイテム消去> アイテム消去::出す() {
  return パネルを出す(盤面._特殊イベント一覧.find("アイテム消去")).get<アイテム消去>();
}

void アイテム消去::_アイテム消去(std::string_view _アイテム名) const { 見せる(_アイテム名, 効果音::アイテムを捨てる); }

void アイテム消去::_呪いアイテム消去(std::string_view _アイテム名) const {
  見出し->set(Words{"呪いが解けた！", "Curse lifted!"});
  見せる(_アイテム名, 効果音::解呪);
}

void アイテム消去::見せる(std::string_view アイテム名, int 音番号) const {
  音(音番号);
  状態::_アイテム消去処理中 = true;
  アイテムを提示(アイテム名, _生成場所);
}

void アイテム消去::開く() {
  // 0.25 + 2 + 0.25 seconds; the handle is captured by value for the callback.
  フェードイン(object(), 0.25F).wait(2).then(fadeTo(object(), 0, 0.25F)).call([通知 = object()] { 通知.destroy(); });
}

}  // namespace game
