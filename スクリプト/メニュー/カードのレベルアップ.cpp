/*
 * Fills the choices with copies of cards that have no level mark yet, and fills them anew for each
 * level-up still to spend. Declining uses one up; after the last, the allowance is set to 0 and
 * the menu returns.
 */
#include "スクリプト/メニュー/カードのレベルアップ.h"

#include "engine/services.h"
#include "engine/table.h"
#include "スクリプト/カードのグレード.h"
#include "スクリプト/カードの処理.h"
#include "スクリプト/ゲームマネジャー.h"

namespace game {

COMPONENT_TABLE(カードのレベルアップ) {
  MEMBERS(_メニューマネジャー, _レベルアップ番号, _レベルアップ可能回数, _レベルアップしていないカードリスト,
          _残りレベルアップ回数);
  FAMILY("_選択肢#", _選択肢, 1);
  MEMBERS(_レベルアップしていないカードの生成, _レベルアップしない);
}

bool カードのレベルアップ::残っている() const {
  return _残りレベルアップ回数 > 0 && !カードのグレード::付け外しできる();
}

void カードのレベルアップ::_レベルアップしていないカードの生成() {
  std::vector<Object>& 候補 = _レベルアップしていないカードリスト;
  候補.clear();
  if (!残っている()) {
    object().setActive(false);
    _メニューマネジャー->_メニュー画面.setActive(true);
    return;
  }
  for (const Object 場所 : _選択肢) 場所.child(0).destroy();

  候補 = _メニューマネジャー->_カードビュー.children();
  std::erase_if(候補, レベルの印がある);
  engine::device().log("レベルアップしていないカード数" + std::to_string(候補.size()));

  // With fewer candidates than places, all of them are shown and the places left over are hidden.
  // Only a real draw takes the offered cards out of the list.
  const bool 抽選する = 候補.size() >= _選択肢.size();
  const std::vector<Object> 並べる = 抽選する ? 重複なしで選ぶ(候補, static_cast<int>(_選択肢.size())) : 候補;
  for (std::size_t i = 0; i < _選択肢.size(); ++i) {
    if (i >= 並べる.size()) {
      _選択肢.at(i).setActive(false);
      continue;
    }
    並べる[i].spawn(_選択肢.at(i)).setPosition({});
    if (抽選する) std::erase(候補, 並べる[i]);
  }

  // Counts upwards while the rest counts down: with 3 allowed and 2 left, this is number 2.
  _レベルアップ番号->setNumber(状態::_カードのアップグレード可能数 - _残りレベルアップ回数 + 1);
  _レベルアップ可能回数->setNumber(状態::_カードのアップグレード可能数);
}

void カードのレベルアップ::_レベルアップしない() {
  メニューマネジャー::_サウンド呼び出し(決定の音);
  if (--_残りレベルアップ回数 > 0) return _レベルアップしていないカードの生成();
  状態::_カードのアップグレード可能数 = 0;
  _メニューマネジャー->_メニュー画面を表示();
}

}  // namespace game
