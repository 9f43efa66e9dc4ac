#include "スクリプト/ボススキルの処理.h"

#include "engine/table.h"

namespace game {

COMPONENT_TABLE(ボススキルの処理) {
  MEMBERS(_ボススキルダメージ, _ボススキルバフ, _スキル効果テキスト, _果物, _果物2, _メガトンパンチ, _ウインク, _封印, _最後の審判);
}

void ボススキルの処理::_ボススキル発動() {}

}  // namespace game
