#pragma once

#include "スクリプト/イベントスクリプト/イベント.h"

namespace game {

/// What the stray lecturer and the stray sorcerer share: one skill above the panel's rarity, for coins.
class スキルの売り手 : public Script<スキルの売り手, イベント> {
  COMPONENT(スキルの売り手);

  void _やめておく() { コインをもらって断る(); }

  /// 1 to 3: "sells" in the panel's entry.
  int 売るレアリティ() const { return 売るレアリティの番号; }
  int 売るレアリティの番号 = 3;

  std::vector<Object> _アンコスキルリスト, _レアスキルリスト, _レジェンドスキルリスト;

 protected:
  void 準備する() override;
  /// A template of the rarity on sale.
  Object スキルを引く() const;
};

}  // namespace game
