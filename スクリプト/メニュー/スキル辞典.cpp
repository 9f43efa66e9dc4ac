/*
 * Writes the effect text of every listed skill card once at the start, then only switches between
 * the four tabs. A tab's number is the shared index of its list, its unselected image and its
 * leader's name.
 */
#include "スクリプト/メニュー/スキル辞典.h"

#include "engine/table.h"
#include "スクリプト/スキルの処理.h"
#include "スクリプト/スキル効果/スキル効果.h"
#include "スクリプト/セーブとロードの処理.h"
#include "スクリプト/メニュー/メニューマネジャー.h"

namespace game {

COMPONENT_TABLE(スキル辞典) {
  for (int i = 0; i < 4; ++i) {
    const std::string 名前 = std::string("_") + リーダーの呼び名.at(i);
    table.element<&スキル辞典::_スキル一覧, Object>(名前 + "のスキル一覧", i);
    table.element<&スキル辞典::_未選択時画像, Ref<Image>>(名前 + "未選択時画像", i);
    FAMILY(名前 + "を選択", タブを選択, i, i);
  }
  MEMBERS(見本, _スキル切り替え);
}

void スキル辞典::onStart() {
  セーブとロードの処理::_初期化();  // or the texts would include the bonuses of the last run
  for (const Object 一覧 : _スキル一覧) {
    for (const Object カード : 一覧.find("Content").children()) 効果を書く(カード);
  }
  タブを見せる(0);
}

void スキル辞典::タブを選択(int 番号) {
  _スキル切り替え();
  タブを見せる(番号);
}

void スキル辞典::_スキル切り替え() { メニューマネジャー::_サウンド呼び出し(選択の音); }

void スキル辞典::タブを見せる(int 番号) const {
  for (int i = 0; i < std::ssize(_スキル一覧); ++i) {
    _未選択時画像.at(i)->setEnabled(i != 番号);
    _スキル一覧.at(i).setActive(i == 番号);
  }
}

void スキル辞典::効果を書く(Object カード) const {
  const スキル効果* 行 = 効果表<スキル効果>::探す(カード.name());
  if (行 == nullptr || !行->文) return;
  // One sample serves all cards, so its charge points and row must be set before each text is
  // written, or the text would use the previous card's values.
  見本->_チャージポイント = テキスト(カード, "テキスト（チャージポイント）")->number();
  見本->_このターンの対象列 = 1;
  テキスト(カード, "テキスト（スキル効果）")->set(行->文.書く(発動の中身(見本, カード.name())));
}

}  // namespace game
