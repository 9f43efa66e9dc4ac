#pragma once

#include "スクリプト/イベントスクリプト/イベント.h"

namespace game {

/// Forgets one of up to four of the player's own skills, for coins.
class 忘却の書を発見した : public Script<忘却の書を発見した, イベント> {
  COMPONENT(忘却の書を発見した);

  void 忘却(int 番号);
  void _コイン獲得();
  void _忘れない() { コインをもらって断る(); }

  int 報酬() const { return 2 * レアリティ(); }

  // One of each for every place.
  std::array<Ref<Text>, 4> _場所;
  std::array<Object, 4> _スキル;  // the display card
  std::array<Object, 4> 忘れるスキル;
  std::array<std::string, 4> _親の名前;
  std::array<int, 4> _スキルスロット番号{};

 protected:
  void 準備する() override;
  /// Outlasts the forgetting, so that the autosave no longer holds the skill.
  float 閉じる秒数() const override { return 0.55F; }

 private:
  void 並べる(std::size_t 位置, Object スキル);
};

}  // namespace game
