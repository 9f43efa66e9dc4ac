#pragma once

#include "スクリプト/イベントスクリプト/イベント.h"

namespace game {

/// Four items with a price each, of which the player may buy one.
class アイテム商人が現れた : public Script<アイテム商人が現れた, イベント> {
  COMPONENT(アイテム商人が現れた);

  void 購入(int 番号);
  void _購入しない() { コインをもらって断る(); }

  // One of each for every place.
  std::array<Ref<Text>, 4> 値札;
  std::array<Object, 4> _アイテム;  // the display card
  std::array<int, 4> _割引後価格{};
  std::array<bool, 4> _購入不可{};
  /// "prices" in the panel's entry, by rarity; 0 for one that is not stocked.
  std::array<int, 4> 定価{};

 protected:
  void 準備する() override;

 private:
  int 値段(Object アイテム) const;
  void 並べる(std::size_t 位置, Object アイテム, int 定価);
};

}  // namespace game
