/*
 * Shuts out clicks while the mayor enters, then hands over to his first page. The button starts
 * disabled and opens after 1.5 seconds, half a second after the music.
 */
#include "スクリプト/チュートリアル/市長登場.h"

#include "engine/table.h"
#include "スクリプト/対象.h"
#include "スクリプト/音量調整.h"

namespace game {

COMPONENT_TABLE(市長登場) {
  MEMBERS(_セリフ0, _クリック用パネル, _クリックボタン, _クリック済み, _クリック, _再生, _ボタンオン);
}

void 市長登場::onStart() {
  // Only a copy directly under the game screen runs; the template elsewhere stays inert.
  if (object().parent() != 盤面._ゲーム画面) return;
  _クリックボタン->setEnabled(false);
  _クリック用パネル.setActive(false);
  状態::_処理中 = true;
  音(効果音::ボス登場);
  after(1, [this] { _再生(); });
  after(1.5F, [this] { _ボタンオン(); });
}

void 市長登場::_再生() { ゲームマネジャー::_BGM再生(音量調整::_環境音 ? 0 : 3); }

void 市長登場::_ボタンオン() { _クリックボタン->setEnabled(true); }

void 市長登場::_クリック() {
  // A second click during the fades is dropped, so they run once.
  if (std::exchange(_クリック済み, true)) return;
  _セリフ0.setActive(true);
  _セリフ0.setOpacity(0);
  音(効果音::決定);
  sequence().then(fadeTo(object(), 0, 0.5F)).then(fadeTo(_セリフ0, 1, 0.5F)).call([this] {
    状態::_処理中 = false;
    _クリック用パネル.setActive(true);
    object().destroy();
  });
}

}  // namespace game
