#pragma once

#include "スクリプト/イベントスクリプト/スキルに出会うイベント.h"

namespace game {

/// The shooting star: one of four wishes, the greater the less likely to come true.
class 流れ星を発見した : public Script<流れ星を発見した, スキルに出会うイベント> {
  COMPONENT(流れ星を発見した);

  /// In percent, for the four places.
  static constexpr std::array 叶う確率{100, 75, 50, 25};
  /// The one that the name of a wish card states.
  static int 願いの確率(const std::string& 名前) { return std::stoi(名前.substr(名前.find_first_of("123456789"))); }

  void 願う(int 番号);
  void _スキップする() { 断る(); }
  /// Tries the luck of that wish card, and shows what came of it.
  void _願い効果(Object _願い);

  Object _願い一覧;  // wish cards, named like "レア75-2"
  std::array<Object, 4> 願い;

  Object _失敗後画面;
  Object _アイテム獲得画面;
  Object _獲得アイテムの場所;
  std::vector<Object> _スキル情報リスト, _アイテム情報リスト;
  Object _習得スキル情報;

 protected:
  void 準備する() override;

 private:
  void アイテムを授ける(int レアリティ番号);
  void スキルを授ける(int レアリティ番号);
  void 叶わなかった();
};

}  // namespace game
