/*
 * Handles the run screen's three buttons through one shared gate, 受け付ける, which refuses during a
 * drag or a sequence and otherwise vibrates and sounds.
 */
#include "スクリプト/設定と終了の処理.h"

#include "engine/table.h"
#include "スクリプト/VibrationMng.h"
#include "スクリプト/ゲームマネジャー.h"
#include "スクリプト/盤面.h"

namespace game {

COMPONENT_TABLE(設定と終了の処理) { MEMBERS(_オプション, _オプション表示, _中断表示, _ギブアップ表示); }

namespace {

/// Answers the press, unless the game is busy.
bool 受け付ける() {
  if (状態::_ドラッグ中 || 状態::_処理中) return false;
  VibrationMng::短く振動();
  ゲームマネジャー::_サウンド呼び出し(効果音::決定);
  return true;
}

void 確かめる(std::string_view パネル名) {
  // 選択中 is tested first, so a press refused for an open choice gives no sound or vibration.
  if (!状態::_選択中 && 受け付ける()) パネルを出す(盤面._進行パネル一覧.find(パネル名));
}

}  // namespace

void 設定と終了の処理::_オプション表示() {
  if (!受け付ける()) return;
  _オプション.object().setParent(盤面._ゲーム画面);
  _オプション->開く();
}

void 設定と終了の処理::_中断表示() { 確かめる("中断"); }
void 設定と終了の処理::_ギブアップ表示() { 確かめる("ギブアップ"); }

}  // namespace game
