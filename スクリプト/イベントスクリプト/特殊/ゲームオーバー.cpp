#include "スクリプト/イベントスクリプト/特殊/ゲームオーバー.h"

#include "engine/table.h"
#include "スクリプト/セーブとロードの処理.h"
#include "スクリプト/対象.h"

namespace game {

COMPONENT_TABLE(ゲームオーバー) {
  MEMBERS(_ゲームオーバー処理, _ゲームオーバー, _ボタン, _終了中);
  ALIAS("_クリック", メニューへ);
}

void ゲームオーバー::onFrame() {
  if (状態::_ライフポイント > 0 || _終了中 || 状態::_スタート処理中) return;
  _終了中 = true;
  状態::_ライフポイント = 0;
  状態::_処理中 = true;
  engine::killAllTweens();
  // Neither the rest of the turn end nor a press on an open panel may carry the lost run on.
  盤面.係<ゲームマネジャー>()->ターン終了をやめる();
  for (const Object 物 : 盤面._ゲーム画面.children()) 物.setTakesInput(false);
  セーブとロードの処理::報酬を計算();
  after(0.25F, [this] { _ゲームオーバー処理(); });
}

void ゲームオーバー::_ゲームオーバー処理() {
  object().setParent(盤面._ゲーム画面);
  object().setPosition({});
  object().setScale(1);
  開く();
}

void ゲームオーバー::開く() {
  幕を下ろす();
  音(効果音::敗北);
  結果を残す();
  _ゲームオーバー.setActive(true);
  結果を見せる(_ゲームオーバー, _ボタン);
}

}  // namespace game
