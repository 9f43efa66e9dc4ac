/*
 * Applies an item's table effects when it starts in the item slot, and takes back the passive one
 * when it is destroyed.
 */
#include "スクリプト/アイテムの処理.h"

#include <stdexcept>

#include "engine/content.h"
#include "engine/table.h"
#include "スクリプト/アイテム効果/アイテム効果.h"
#include "スクリプト/セーブとロードの処理.h"
#include "スクリプト/盤面.h"

namespace game {

COMPONENT_TABLE(アイテムの処理) {
  MEMBERS(_スケスケメガネ, _コールドストーン, _奥義の扇, _安全装置, _勇気のジェム, _命のジェム, _守りのジェム,
          _集中のジェム, _決意のジェム, _計画書, _ブラジャー, _ホットストーン, _やまびこの剣, _やまびこの杖,
          _魅惑の香水, _奥義のほうき, _会員証, _魔除けのジェム, _煙玉, _爆竹, _滅却のジェム, _ショーケース, _炎の槍,
          _タロットカード, _封印のジェム, _ミサンガ);
}

void アイテムの処理::onStart() {
  // Set before the early return, so an item of a resumed run still undoes its passive effect when
  // destroyed. An item shown elsewhere leaves it false and never undoes anything.
  効いている = object().parent() == 盤面._アイテムスロット;
  // A resumed run already holds the effects of its items.
  if (!効いている || セーブとロードの処理::_途中再開用セーブデータあり) return;
  フェードイン(object(), 1);
  常時効果を(+1);
  if (const 獲得時効果* 効果 = 効果表<獲得時効果>::探す(name())) {
    const 働くアイテム 今(name());
    (*効果)(object());
  }
}

void アイテムの処理::onDestroy() {
  if (効いている) 常時効果を(-1);
}

void アイテムの処理::常時効果を(int 増減) const {
  if (const 常時効果* 効果 = 効果表<常時効果>::探す(name())) {
    const 働くアイテム 今(name());
    (*効果)(増減);
  }
}

namespace {

const engine::Value* 働いている項目 = nullptr;

int 働いている量(std::string_view 欄) {
  if (働いている項目 == nullptr) throw std::logic_error("an item's amount is read outside its effect");
  return (*働いている項目)[欄].asInt();
}

}  // namespace

int アイテムの量() { return 働いている量("amount"); }
int アイテムの量2() { return 働いている量("amount2"); }
int アイテムの量(std::string_view 名前) { return engine::content("アイテム", 名前)["amount"].asInt(); }

// Remembers the entry that was active, so that when one effect sets off another, the outer one
// gets its own amounts back afterwards.
働くアイテム::働くアイテム(std::string_view 名前) : 前_(働いている項目) {
  働いている項目 = &engine::content("アイテム", 名前);
}

働くアイテム::~働くアイテム() { 働いている項目 = 前_; }

}  // namespace game
