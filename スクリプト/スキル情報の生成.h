#pragma once

#include "スクリプト/パネル.h"

namespace game {

/// The list of the player's skills: a snapshot, taken when it opens. The run waits until it is closed.
class スキル情報の生成 : public Script<スキル情報の生成, パネル> {
  COMPONENT(スキル情報の生成);

  void onStart() override;

  /// The board's button, bound to the template.
  void _スキル情報表示();
  void _閉じる();

  std::vector<Object> _未使用スキルリスト, _使用済みスキルリスト, _スキルリスト;
  /// The display cards of the four leaders' pools, wired by the scene and cut down as the catalogue is.
  std::vector<Object> _スキル情報A, _スキル情報B, _スキル情報C, _スキル情報D;
  std::array<std::vector<Object>*, 4> プール() { return {&_スキル情報A, &_スキル情報B, &_スキル情報C, &_スキル情報D}; }

 protected:
  void 開く() override;

 private:
  void 並べる(const std::vector<Object>& スキルたち, std::string_view 印) const;
  void 数を書く() const;
};

}  // namespace game
