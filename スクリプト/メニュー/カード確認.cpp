/*
 * Handles the pointer on a menu card, and tells by the name of the card's parent what a click
 * means. In the list the card is copied into the zoom place; among the choices the card itself
 * moves to the level-up show and is upgraded.
 */
#include "スクリプト/メニュー/カード確認.h"

#include "engine/table.h"
#include "スクリプト/VibrationMng.h"
#include "スクリプト/カードのグレード.h"
#include "スクリプト/カードの処理.h"

namespace game {

COMPONENT_TABLE(カード確認) { MEMBERS(_メニューマネジャー, _レベルアップ演出, _拡大場所); }

void カード確認::onClick(const PointerEvent& event) {
  if (!event.primary) return;
  const std::string& 親 = object().parent().name();
  if (親 == "Content") {
    拡大する();
  } else if (親.starts_with("選択肢")) {
    レベルアップする();
  }
}

void カード確認::onEnter(const PointerEvent&) {
  // The enlarged copy carries this script too, and must keep its own scale.
  if (object().parent() == _拡大場所) return;
  メニューマネジャー::_サウンド呼び出し(カードに触れる音);
  object().setScale(0.38F);
}

void カード確認::onLeave(const PointerEvent&) {
  if (object().parent() != _拡大場所) object().setScale(普段の倍率);
}

void カード確認::拡大する() const {
  VibrationMng::短く振動();
  メニューマネジャー::_サウンド呼び出し(選択の音);
  // Clears the earlier copy, so that one card at a time is enlarged.
  for (const Object 前の写し : _拡大場所.children()) 前の写し.destroy();
  const Object 写し = object().spawn(_拡大場所);
  写し.setScale(0.7F);
  写し.setPosition({});
  写し.find("レベルアップ解除").setActive(カードのグレード::付け外しできる());
  レベルアップ解除の処理::チェックボックス(写し)->set(!レベルの印がある(写し));
}

void カード確認::レベルアップする() const {
  VibrationMng::長く振動();
  _メニューマネジャー->_カードのレベルアップ.setActive(false);
  _レベルアップ演出.object().setActive(true);
  object().setParent(_レベルアップ演出->_演出場所);
  object().setPosition({});
  ++カードのグレード::_レベルアップしたカード数;
  // The card on offer is a copy, so its namesake in the list is upgraded as well; the count above
  // rises only once for the two.
  for (const Object カード : {object(), _メニューマネジャー->_カードビュー.find(name())}) {
    カード.get<カードの処理>()->_アップグレード処理();
  }
}

}  // namespace game
