#pragma once

#include "スクリプト/イベントスクリプト/スキルに出会うイベント.h"

namespace game {

/// Four closed chests, of which the player opens one.
class 宝箱を発見した : public Script<宝箱を発見した, スキルに出会うイベント> {
  COMPONENT(宝箱を発見した);

  /// The scale of a display card once it is out of its chest.
  static constexpr float 取り出した倍率 = 0.825F;

  void 開ける(int 番号);
  void _スキップする();

  /// Whether it was opened by a card in mid-turn, and so pays nothing for walking away.
  bool カードの宝箱である() const { return 含む(name(), "タマちゃんの宝箱"); }

  Object _宝箱の中身;                     // the holder of all that is neither skill nor item
  std::vector<Object> _宝箱の中身リスト;  // each entry as often as its weight
  std::array<Object, 4> _中身;
  std::array<std::string, 4> _種類;

  Object _選択後画面;
  Object _獲得品;
  Ref<Text> _獲得品説明;
  Ref<Image> _中身画像;

 protected:
  void 準備する() override;

 private:
  void 中身リストを作る();
  void 詰める(int 番号);
  void 中身を出す(int 番号);
  void 一言で伝える(Words 文) const;
  void お宝を受け取る(const std::string& 名前) const;
};

}  // namespace game
