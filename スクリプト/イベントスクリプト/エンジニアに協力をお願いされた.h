#pragma once

#include "スクリプト/イベントスクリプト/控えを入れ替えるイベント.h"

namespace game {

/// An item of the panel's rarity, for letting a spy robot into the hand.
class エンジニアに協力をお願いされた : public Script<エンジニアに協力をお願いされた, 控えを入れ替えるイベント> {
  COMPONENT(エンジニアに協力をお願いされた);

  static constexpr float ロボの倍率 = 2.1F;

  void _入れ替える();
  void _断る() { コインをもらって断る(); }
  void _お邪魔ロボズームイン() { ズームする(2, 2.35F, true); }
  void _お邪魔ロボズームアウト() { ズームする(2, ロボの倍率, false); }

  Ref<Text> _対象カードの列;
  std::vector<Object> _お邪魔ロボリスト, _アイテム情報リスト;
  Object _獲得アイテム情報;

 protected:
  void 準備する() override;
};

}  // namespace game
