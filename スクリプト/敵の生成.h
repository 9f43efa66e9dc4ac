#pragma once

#include "スクリプト/共通.h"

namespace game {

/// Fills the five enemy places. A template is worth its position in its list, counted from 1, and the worths of a
/// turn's five enemies add up to that turn's budget.
class 敵の生成 : public Script<敵の生成> {
  COMPONENT(敵の生成);

  void onSceneCreated() override;
  void _敵の生成();

  std::vector<Object> _敵リスト;
  std::vector<Object> _道連れのない敵リスト;  // for a stage's last turn
  Object _シャドウ;
  /// For trying things out, set where the scene is built: a child of this object that fills all five rows on turn 0
  /// of stage 1. Nothing is placed then without one.
  std::string _テストする敵;

 private:
  std::vector<Object> このターンの敵() const;
};

}  // namespace game
