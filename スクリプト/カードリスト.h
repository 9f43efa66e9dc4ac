#pragma once

#include "スクリプト/共通.h"
#include "スクリプト/割合リスト.h"

namespace game {

/// The card pools and their odds. There is no deck: the more trust, the rarer the cards, and nothing runs out.
class カードリスト : public Script<カードリスト> {
  COMPONENT(カードリスト);

  /// After the save handler has reset or loaded the run.
  void onSceneCreated() override;
  void onFrame() override;

  static std::vector<Object>& プール(int レアリティ);
  /// Lengthens every odds list by that share of agents.
  static void エージェントを増やす(float 割合);

  static constexpr int 信用の上限 = 300;

  static inline 割合リスト _現在のカード割合リスト;
  static inline std::vector<割合リスト> _カード割合リストのリスト;  // by trust points
  static inline std::vector<Object> _コモンカードリスト, _アンコカードリスト, _レアカードリスト,
      _レジェンドカードリスト;
  static inline std::vector<Object> _エージェントカードリスト;

  /// For trying things out, set where the scene is built: the odds are built afresh even for a run that starts past
  /// its first turn.
  bool _テスト中 = false;

 private:
  static void 現在の割合を選ぶ();
};

}  // namespace game
