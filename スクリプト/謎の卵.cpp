#include "スクリプト/謎の卵.h"

#include <fmt/format.h>

#include "engine/table.h"
#include "スクリプト/アチーブメントマネジャー.h"
#include "スクリプト/カードコントローラー.h"
#include "スクリプト/対象.h"

namespace game {

COMPONENT_TABLE(謎の卵) { MEMBERS(_残りターン数, _残りターン数テキスト, _残りターン数テキストサブ); }

void 謎の卵::onStart() {
  // A card on offer stays awake: it may yet move into the hand.
  if (object().parent().parent().offstage()) return rest();
  onFrame();  // or a dealt egg would show no count in its first frame
}

void 謎の卵::onFrame() {
  if (object().parent().parent().name() != "控え") return;
  _残りターン数テキストサブ->setNumber(_残りターン数);
  _残りターン数テキスト->set(_残りターン数 >= 2 ? Words{fmt::format("（あと{}ターン）", _残りターン数),
                                                        fmt::format("（{} more）", _残りターン数)}
                                                : Words{"（ターン終了後羽化！）", "（hatch soon!）"});
}

void 謎の卵::ターンを過ごす(Sequence 流れ) {
  if (_残りターン数 > 1) {
    --_残りターン数;
    return;
  }
  流れ.then(fadeTo(object(), 0, 0.35F)).call([卵 = object()] {
    if (!卵) return;  // an enemy took it before the battle
    音(効果音::カードを配る);
    卵.destroy();
    const Object 雛 = 盤面._特殊カード一覧.find("特殊レジェンド-ツル太郎").spawn(卵.parent());
    フェードイン(雛, 0.35F);
    雛.get<カードコントローラー>()->setEnabled(true);
    アチーブメントマネジャー::実績解除("achievement_patience_is_a_virtue");
  });
  流れ.wait(0.35F);
}

}  // namespace game
