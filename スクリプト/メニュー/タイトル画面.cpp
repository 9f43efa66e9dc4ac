/*
 * Fades the title in over the menu and decides where the first click leads: a new player to the
 * language choice, a stored run straight to the main game, and anyone else to the menu. When the
 * title is to be skipped, it only starts the music and hides itself.
 */
#include "スクリプト/メニュー/タイトル画面.h"

#include "engine/save_store.h"
#include "engine/services.h"
#include "engine/table.h"
#include "スクリプト/VibrationMng.h"
#include "スクリプト/セーブとロードの処理.h"
#include "スクリプト/セーブの知らせ.h"
#include "スクリプト/音量調整.h"

namespace game {

COMPONENT_TABLE(タイトル画面) {
  MEMBERS(_メニューマネジャー, _ロゴ, _カード確認, _言語の選択, _タイトルアニメーション, _アニメーション時間,
          _クリック済み);
  MEMBERS(_クリック, _クリックA, _クリックC, _BGM再生);
}

void タイトル画面::onSceneCreated() {
  始まりの知らせを読み直す();
  _タイトルアニメーション.setActive(false);
  // Read and cleared in one step, so a request is answered once.
  const bool レビュー依頼 = std::exchange(メニューマネジャー::_レビュー依頼ON, false);
  if (メニューマネジャー::_タイトル表示しない) {
    after(0.01F, [this] { _BGM再生(); });
    if (レビュー依頼) engine::device().log("レビュー表示");
    object().setActive(false);
    return;
  }
  const auto ボタン = object().get<engine::Button>();
  // Clicks are refused until the logo's two-second fade is over.
  ボタン->interactable = false;
  sequence().then(fadeTo(_ロゴ, 1, 2)).call([ボタン] { ボタン->interactable = true; });
}

void タイトル画面::_クリック() {
  // Further clicks during the animation must not start the way on a second time.
  if (std::exchange(_クリック済み, true)) return;
  始まりの知らせを終える();
  VibrationMng::短く振動();
  const bool 初めて = !メニューマネジャー::_チュートリアル済み;
  if (!初めて) {
    _カード確認.setActive(false);
    if (セーブとロードの処理::_ロードする) {
      // The run is checked only once its scene is built; until then no save may write it back.
      engine::saves().hold();
      return _メニューマネジャー->_メインゲームへ();
    }
  }

  const auto 進む = [this, 初めて] { 初めて ? _クリックA() : _クリックC(); };
  // With the ambient sound on, the way on is immediate; otherwise it waits for the title animation
  // to play.
  if (音量調整::_環境音) {
    進む();
    メニューマネジャー::_サウンド呼び出し(決定の音);
  } else {
    _タイトルアニメーション.setActive(true);
    after(_アニメーション時間, 進む);
  }
  _BGM再生();
}

void タイトル画面::_クリックA() {
  object().setActive(false);
  _言語の選択.setActive(true);
}

void タイトル画面::_クリックC() { object().setActive(false); }

void タイトル画面::_BGM再生() { メニューマネジャー::_サウンド呼び出し(音量調整::_環境音 ? 環境音の曲 : メニューの曲); }

}  // namespace game
