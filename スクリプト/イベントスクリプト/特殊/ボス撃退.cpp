/*
 * Opening pauses the tweens, adds a life if the mode grants one, and holds the button back for a
 * while. The click fades the panel out, resumes the tweens and destroys it.
 */
#include "スクリプト/イベントスクリプト/特殊/ボス撃退.h"

#include "engine/table.h"
#include "スクリプト/VibrationMng.h"
#include "スクリプト/アチーブメントマネジャー.h"
#include "スクリプト/プレイモード.h"
#include "スクリプト/メニュー/メニューマネジャー.h"
#include "スクリプト/対象.h"
#include "スクリプト/音量調整.h"

namespace game {

COMPONENT_TABLE(ボス撃退) { MEMBERS(_次のステージへ, _ボス画像, _クリック済み, _クリックボタン, _出そろう秒数); }

void ボス撃退::開く() {
  VibrationMng::長く振動();
  if (!音量調整::_環境音) {
    for (int 曲 = 1; 曲 <= 6; ++曲) ゲームマネジャー::_BGM停止(曲);
  }
  音(効果音::ステージクリア);
  engine::pauseAllTweens();
  if (今のモード().ボス撃退でライフ) ライフを足す(1, {});
  _ボス画像->sprite = "ボス/" + 状態::_現在のボス名;
  アチーブメントマネジャー::実績解除("achievement_the_first_step");
  _クリックボタン->setEnabled(false);
  after(_出そろう秒数, [this] { _クリックボタン->setEnabled(true); });
}

void ボス撃退::_次のステージへ() {
  // The old value comes back from the exchange, so a second tap during the fade does nothing.
  if (std::exchange(_クリック済み, true)) return;
  音(効果音::決定);
  sequence().then(fadeTo(object(), 0, 0.25F)).call([this] {
    engine::resumeAllTweens();
    object().destroy();
  });
}

}  // namespace game
