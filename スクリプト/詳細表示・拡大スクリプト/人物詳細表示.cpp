/*
 * Fills one common card from a content table entry for the boss or the leader, using the enlarging
 * and hiding of 詳細表示. Each 写しを作る picks the table and name, and 紹介する does the rest.
 */
#include "スクリプト/詳細表示・拡大スクリプト/人物詳細表示.h"

#include "engine/content.h"
#include "engine/table.h"
#include "スクリプト/ゲームマネジャー.h"
#include "スクリプト/チュートリアル/チュートリアルマネジャー.h"
#include "スクリプト/メニュー/メニューマネジャー.h"

namespace game {

COMPONENT_TABLE(人物詳細表示) { TRANSIENT(詳細); }
COMPONENT_TABLE(ボス詳細表示) { table.member<&ボス詳細表示::写し>("_instance化されたボス詳細", false); }
COMPONENT_TABLE(リーダー詳細表示) { table.member<&リーダー詳細表示::写し>("_instance化されたリーダー詳細", false); }

void 人物詳細表示::紹介する(const std::string& 表, const std::string& 名前, engine::Vec2 位置, float 倍率) {
  const engine::Value& 項目 = engine::content(表, 名前);
  // Without an entry no copy is made, so 写し stays empty and the press shows nothing.
  if (項目.isNull()) return;
  拡大する(詳細, 位置, 倍率);
  写し.setName(名前);
  画像(写し, "絵")->sprite = 表 + "/" + 名前;
  テキスト(写し, "テキスト（名前）")->set(表示名(項目));
  写し.find("テキスト（効果）").get<engine::Localiser>()->words = 項目の文(項目);
}

bool ボス詳細表示::押せる() const {
  return 人物詳細表示::押せる() && (チュートリアルマネジャー::_チュートリアル中 || !状態::_現在のボス名.empty());
}

void ボス詳細表示::写しを作る() {
  const std::string& 名前 = 状態::_現在のボス名;
  // "市長" is shown only in the tutorial, where it also stands in for a boss without an entry.
  if (名前 != "市長" && !engine::content("ボス", 名前).isNull()) {
    紹介する("ボス", 名前, {}, 1.35F);
  } else if (チュートリアルマネジャー::_チュートリアル中) {
    紹介する("ボス", "市長", {}, 1.35F);
  }
}

void リーダー詳細表示::写しを作る() { 紹介する("リーダー", メニューマネジャー::リーダー名(), {}, 1.35F); }

}  // namespace game
