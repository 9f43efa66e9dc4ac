// Bolts and waves.

#include "スクリプト/スキル効果/スキル効果.h"

namespace game {
namespace {

/// Each bolt makes all later ones stronger.
スキル効果 単発のボルト(std::string_view エフェクト, int 成長) {
  const auto 効果 = [=](発動 s, 手順& 順) {
    順.一手([=, _ダメージ = s.量()] {
      敵().ランダム().ダメージ(_ダメージ, {32, エフェクト});
      状態::_追加ボルトダメージ += 成長;
    });
  };
  const auto 文 = [成長](発動) {
    return 置換(Words{"{量}ダメージをランダムな敵に与える\n次回以降のボルトのダメージを{成長}増やす",
                 "Deal {量} damage to a random enemy.\nGain Bolt damage by {成長}."},
                "{成長}", std::to_string(成長));
  };
  return {ボルト(3), 効果, 文};
}

const 効果表<スキル効果> 表{
    {"Aコモン-ボルト", 単発のボルト("ボルト-紫", 1)},
    {"Aアンコ-メガボルト", 単発のボルト("ボルト-青", 2)},
    {"Aレア-ギガボルト", 単発のボルト("ボルト-黄緑", 3)},
    {"Aレジェンド-ボルトウェーブ",
     {ボルト(1), [](発動 s) { 敵().ダメージ(s.量(), {32, "ボルト-黄"}); },
      {"全ての敵に{量}ダメージを与える", "Deal {量} damage to all enemies."}}},
};

}  // namespace
}  // namespace game
