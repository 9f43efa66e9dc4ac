/*
 * Fades a notice in, holds it two seconds, fades it out and destroys it; a separate call fills in
 * the skill card.
 */
#include "スクリプト/イベントスクリプト/特殊/スキル習得.h"

#include "engine/table.h"
#include "スクリプト/対象.h"
#include "スクリプト/選択パネル.h"

namespace game {

COMPONENT_TABLE(スキル習得) { MEMBERS(_習得スキル); }

void スキル習得::開く() {
  音(効果音::スキル習得);
  フェードイン(object(), 0.25F).wait(2).then(fadeTo(object(), 0, 0.25F)).call([物 = object()] { 物.destroy(); });
}

void スキル習得::_スキル習得(std::string_view _スキル名) const {
  スキルを提示(盤面._スキル一覧.find(_スキル名), _習得スキル).setScale(1.2F);
}

}  // namespace game
