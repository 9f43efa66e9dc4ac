/*
 * Takes levels off cards and puts them back, for one zoomed card or for all. Each change goes to
 * the zoomed copy as well as to the card in the list, so the two agree.
 */
#include "スクリプト/メニュー/レベルアップ解除の処理.h"

#include "engine/table.h"
#include "スクリプト/カードのグレード.h"
#include "スクリプト/カードの処理.h"
#include "スクリプト/メニュー/メニューマネジャー.h"

namespace game {

COMPONENT_TABLE(レベルアップ解除の処理) {
  MEMBERS(_カードの拡大場所, _カードビュー, 解除ボタン, 復元ボタン);
  MEMBERS(_レベルアップ解除, _全カードのレベルアップを解除, _全カードのレベルアップを復元);
}

namespace {

void レベルを(Object カード, bool あり) {
  const auto 処理 = カード.get<カードの処理>();
  // Leaves a card alone that is already as wanted, so no level is added or removed twice.
  if (!処理 || レベルの印がある(カード) == あり) return;
  if (あり) {
    処理->_アップグレード処理();
  } else {
    処理->_ダウングレード処理();
  }
}

}  // namespace

Ref<engine::Toggle> レベルアップ解除の処理::チェックボックス(Object カード) {
  return カード.find("レベルアップ解除/チェックボックス").get<engine::Toggle>();
}

void レベルアップ解除の処理::ボタンを見せる() const {
  for (const Object ボタン : {解除ボタン, 復元ボタン}) ボタン.setActive(カードのグレード::付け外しできる());
}

void レベルアップ解除の処理::_レベルアップ解除() {
  // The card that was zoomed before lies here too, until the end of the frame.
  const Object 写し = _カードの拡大場所.lastChild();
  if (!写し) return;
  const bool あり = !チェックボックス(写し)->on();
  レベルを(写し, あり);
  // The copy bears the name of its original, which is how the original is found.
  レベルを(_カードビュー.find(写し.name()), あり);
}

void レベルアップ解除の処理::全カードを(bool レベルあり) {
  メニューマネジャー::_サウンド呼び出し(選択の音);
  std::vector<Object> 全部 = _カードビュー.children();
  if (const Object 写し = _カードの拡大場所.lastChild()) 全部.push_back(写し);
  for (const Object カード : 全部) {
    レベルを(カード, レベルあり);
    チェックボックス(カード)->set(!レベルあり);
  }
}

}  // namespace game
