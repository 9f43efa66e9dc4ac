#include "スクリプト/イベントスクリプト/特殊/結末パネル.h"

#include "engine/table.h"
#include "engine/world.h"
#include "スクリプト/VibrationMng.h"
#include "スクリプト/セーブとロードの処理.h"
#include "スクリプト/メニュー/メニューマネジャー.h"
#include "スクリプト/対象.h"

namespace game {

COMPONENT_TABLE(結末パネル) { MEMBERS(_ロード中画面); }

void 結末パネル::幕を下ろす() {
  VibrationMng::長く振動();
  ゲームマネジャー::_BGM停止(ゲームマネジャー::現在のBGM());
}

void 結末パネル::結果を残す() {
  メニューマネジャー::_タイトル表示しない = true;
  セーブとロードの処理::_ゲームオーバー時セーブ();
}

void 結末パネル::結果を見せる(Object 結果, Ref<engine::Button> ボタン) {
  // Above a card or an enemy that was left lifted when the tweens were killed.
  object().setLifted(true);
  フェードイン(結果, 2.5F).call([ボタン] { ボタン->setEnabled(true); });
}

void 結末パネル::メニューへ() {
  音(効果音::決定);
  _ロード中画面.setActive(true);
  engine::loadScene("メニュー");
}

}  // namespace game
