#pragma once

#include "スクリプト/共通.h"

namespace game {

class スキルの処理;

/// The skills of the first four leaders, a tab for each.
class スキル辞典 : public Script<スキル辞典> {
  COMPONENT(スキル辞典);

  void onStart() override;

  void タブを選択(int 番号);
  void _スキル切り替え();

  std::array<Object, 4> _スキル一覧;  // scroll views of display cards
  std::array<Ref<Image>, 4> _未選択時画像;
  Ref<スキルの処理> 見本;  // stands in for a newly learnt skill while its text is written

 private:
  void タブを見せる(int 番号) const;
  void 効果を書く(Object カード) const;
};

}  // namespace game
