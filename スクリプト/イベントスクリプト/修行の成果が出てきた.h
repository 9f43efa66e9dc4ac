#pragma once

#include "スクリプト/イベントスクリプト/イベント.h"

namespace game {

/// Trades one of the player's skills for one that is one to three rarities higher.
class 修行の成果が出てきた : public Script<修行の成果が出てきた, イベント> {
  COMPONENT(修行の成果が出てきた);

  void _アップグレード();
  void _やめておく() { コインをもらって断る(); }

  Ref<Text> _習得済みスキルの場所;
  Object _習得スキル;  // the player's own
  Object _新スキル;    // the template
  Object _新スキル情報;
  std::string _親の名前;
  int _スキルスロット番号 = 0;

 protected:
  void 準備する() override;

 private:
  void 場所を書く();
};

}  // namespace game
