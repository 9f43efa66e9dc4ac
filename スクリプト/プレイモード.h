#pragma once

#include <string>
#include <string_view>

namespace game {

/// Which of their own pairs of rates and values the enemies take: none, or the true or hard one. Boss skills take the
/// mode's own rate, unless it is none.
enum class 強化の種類 { そのまま, トゥルー, ハード };

/// What a play mode changes: one entry of the table "モード". Its name is one of `モードの種類`.
struct プレイモード {
  std::string 名前;
  int 最後のステージ = 5;
  /// Every boss skill's damage and buff are multiplied by it, and rounded up, as the card enters the slot.
  float ボススキルの強化率 = 1;
  強化の種類 強化 = 強化の種類::そのまま;
  /// What "チュパチュパカブラ" takes from each hand card.
  int 控えから吸う量 = 0;
  bool ボス撃退でライフ = true;
  /// The last boss skips his long speech.
  bool 黒幕を知っている = false;
  /// The panel that warns of the first stage's last turn.
  bool 最終ターンを告げる = false;
};

/// Throws for a name that the table lacks.
const プレイモード& モード(std::string_view 名前);
/// That of `メニューマネジャー::_プレイモード`; "ノーマル" while none is chosen.
const プレイモード& 今のモード();

}  // namespace game
