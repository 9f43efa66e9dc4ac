/*
 * Each call turns its target into the name of a place on the board, and a copy of the named
 * template is put there. The copy later destroys itself through エフェクトの削除.
 */
#include "スクリプト/エフェクトの処理.h"

#include "engine/table.h"
#include "engine/world.h"
#include "スクリプト/盤面.h"

namespace game {

namespace {

void 表示する(std::string_view 場所, std::string_view 名前) {
  if (名前.empty()) return;
  // Told before the lookup, so it also hears names that have no template.
  if (エフェクトの処理::見張り) エフェクトの処理::見張り(名前);
  const Object 元 = 盤面._エフェクト一覧.find(名前);
  if (!元) {
    engine::reportFault("there is no animation \"" + std::string(名前) + "\"");
    return;
  }
  元.copy(盤面._エフェクト.find(場所));
}

void 列に表示する(const char* 側, int 列, std::string_view 名前) {
  // Column 2 on the enemy side gives the place 敵エフェクト2列目; a number that is no column is ignored
  // silently.
  if (列である(列)) 表示する(側 + std::to_string(列) + "列目", 名前);
}

}  // namespace

void エフェクトの処理::_敵エフェクト(int 列, std::string_view _エフェクト名) {
  列に表示する("敵エフェクト", 列, _エフェクト名);
}
void エフェクトの処理::_味方エフェクト(int 列, std::string_view _エフェクト名) {
  列に表示する("味方エフェクト", 列, _エフェクト名);
}
void エフェクトの処理::_控えエフェクト(int 列, std::string_view _エフェクト名) {
  列に表示する("控えエフェクト", 列, _エフェクト名);
}
void エフェクトの処理::_リーダーエフェクト(std::string_view _エフェクト名) { 表示する("リーダー", _エフェクト名); }
void エフェクトの処理::_ボスエフェクト(std::string_view _エフェクト名) { 表示する("ボス", _エフェクト名); }
void エフェクトの処理::_アイテムエフェクト(std::string_view _エフェクト名) { 表示する("アイテム", _エフェクト名); }
void エフェクトの処理::_画面全体エフェクト(std::string_view _エフェクト名) { 表示する("画面全体", _エフェクト名); }

COMPONENT_TABLE(エフェクトの削除) { MEMBERS(_削除); }

void エフェクトの削除::onStart() {
  // The blackout lasts 0.35 + 1.35 = 1.7 seconds, so the usual one-second removal would cut its
  // fade short.
  if (name() == "ブラックアウト(Clone)") {
    object().get<Image>()->colour = engine::rgb(0x000000);
    sequence().wait(0.35F).then(fadeTo(object(), 0, 1.35F)).call([this] { _削除(); });
  } else {
    after(1, [this] { _削除(); });
  }
}

void エフェクトの削除::_削除() { object().destroy(); }

}  // namespace game
