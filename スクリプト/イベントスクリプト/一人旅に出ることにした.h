#pragma once

#include "スクリプト/イベントスクリプト/スキルに出会うイベント.h"

namespace game {

/// A journey of training, which always finds a skill of the panel's rarity, or of exploring, which may find an item.
class 一人旅に出ることにした : public Script<一人旅に出ることにした, スキルに出会うイベント> {
  COMPONENT(一人旅に出ることにした);

  /// Out of ten.
  static constexpr int 見つかる出目の数 = 6;

  void _修行に出る();
  void _探索に出る();
  void _やめておく() { コインをもらって断る(); }

  Object _選択後画面WIN, _選択後画面LOSE;
  Object _獲得品;
  Ref<Text> _獲得品説明;
  std::vector<Object> _スキル情報リスト, _アイテム情報リスト;
  int _ランダムナンバー = 0;

 protected:
  void 準備する() override;

 private:
  void アイテムを見つける();
};

}  // namespace game
