#include "スクリプト/イベントスクリプト/特殊/補充.h"

#include "engine/table.h"
#include "スクリプト/カードコントローラー.h"
#include "スクリプト/対象.h"
#include "スクリプト/控えの操作.h"

namespace game {

COMPONENT_TABLE(補充) {
  MEMBERS(_補充する列);
  FAMILY("_#つ目選択", 選択, 1, 4);
  FAMILY("_#枚目のカード", _カード, 1);
}

補充::補充() {
  普段の倍率 = 2;
  ズームの倍率 = 2.15F;
}

void 補充::準備する() {
  // No more than the places that the panel was laid out with.
  const auto 場所の数 = std::ranges::count_if(_選択肢, [](Object 場所) { return static_cast<bool>(場所); });
  const int 枚数 = _枚数 < 0 ? static_cast<int>(場所の数) : std::min(_枚数, static_cast<int>(場所の数));
  for (int i = 0; i < 枚数; ++i) _カード.at(i) = カードを提示(ランダムなカード(), _選択肢.at(i));

  const auto 空き = std::ranges::find(盤面._控え場所, 0, &Object::childCount);
  if (空き != 盤面._控え場所.end()) _補充する列 = *空き;
}

void 補充::選択(int 番号) {
  if (!受け付ける(効果音::カードを配る)) return;
  状態::_処理中 = true;
  const Object カード = _カード.at(番号 - 1);
  sequence()
      .then(moveToWorld(カード, _補充する列.worldPosition(), 0.15F))
      .join(scaleTo(カード, 0.2F, 0.15F))
      .call([this, カード] {
        控えに加える(カード);
        _イベント終了();
        if (!状態::_効果によるイベント呼び出し) 状態::_処理中 = false;
      });
}

void 補充::控えに加える(Object カード) const {
  // With no room for it, the card goes with the panel.
  if (!カード || !_補充する列 || _補充する列.childCount() > 0) return;
  カード.setParent(_補充する列);
  const auto 操作 = カード.get<カードコントローラー>();
  操作->控えの姿にする();
  操作->setEnabled(true);
}

}  // namespace game
