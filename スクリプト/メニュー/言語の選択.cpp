/*
 * Stores the chosen language and the master volume before moving on to the tutorial.
 */
#include "スクリプト/メニュー/言語の選択.h"

#include "engine/save_store.h"
#include "engine/table.h"

namespace game {

COMPONENT_TABLE(言語の選択) { MEMBERS(_メニューマネジャー, _音量調整, _日本語を選択, _英語を選択); }

void 言語の選択::選ぶ(const std::string& 言語) {
  メニューマネジャー::_サウンド呼び出し(決定の音);
  メニューマネジャー::言語を決める(言語);
  engine::saves().write("マスター音量", _音量調整->_マスター音量);
  _メニューマネジャー->_チュートリアルへ();
}

}  // namespace game
