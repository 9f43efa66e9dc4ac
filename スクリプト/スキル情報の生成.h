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

 protected:
  void 開く() override;

 private:
  void 並べる(const std::vector<Object>& スキルたち, std::string_view 印) const;
  void 数を書く() const;
};

}  // namespace game
