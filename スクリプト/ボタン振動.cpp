/*
 * Reads the stored option into the menu manager's shared _振動オフ when the scene is built, and _振動
 * does nothing while that flag is set.
 */
#include "スクリプト/ボタン振動.h"

#include "engine/save_store.h"
#include "engine/table.h"
#include "スクリプト/VibrationMng.h"
#include "スクリプト/メニュー/メニューマネジャー.h"

namespace game {

COMPONENT_TABLE(ボタン振動) { MEMBERS(_振動, _振動長め); }

void ボタン振動::onSceneCreated() { engine::saves().read("バイブオン", メニューマネジャー::_振動オフ); }

void ボタン振動::_振動() {
  if (メニューマネジャー::_振動オフ) return;
  VibrationMng::ShortVibration();
  engine::device().log("振動");
}

void ボタン振動::_振動長め() { VibrationMng::短く振動(); }

}  // namespace game
