#pragma once

#include "スクリプト/イベントスクリプト/イベント.h"

namespace game {

/// An item a rarity above the panel's for one life point, but never for the last.
class 吸血コウモリが現れた : public Script<吸血コウモリが現れた, イベント> {
  COMPONENT(吸血コウモリが現れた);

  void _吸わせる();
  void _やめておく() { コインをもらって断る(); }

  std::vector<Object> _アイテム情報リスト;
  Object _アイテム情報;

 protected:
  void 準備する() override;
};

}  // namespace game
