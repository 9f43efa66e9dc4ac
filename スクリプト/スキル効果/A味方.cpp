// Skills that reshape the allies on the field, and the shields that guard them.

#include "スクリプト/スキル効果/スキル効果.h"
#include "スクリプト/ボススキルの処理.h"
#include "スクリプト/敵の処理.h"

namespace game {
namespace {

void 魔力の糸(発動 s, 手順& 順) {
  // The amount is fixed while building, but the ally is looked up when the step runs; if the row
  // is empty by then, nobody gains anything.
  順.一手([s, _合計スキルバフ = s.量()] {
    const 対象 起点 = 味方(s.対象列());
    if (!起点) return;
    起点.強化(_合計スキルバフ, {効果音::ジンクス, "魔法-ピンク"});
    // The first ally has had its share above and is left out, or it would gain twice, being of its
    // own type.
    味方().以外(起点.列).タイプ(起点.タイプ()).強化(_合計スキルバフ, {.エフェクト = "魔法-ピンク"});
  });
}

void 魔力共鳴(発動 s) {
  const 対象 起点 = 味方(s.対象列());
  if (!起点) return;
  起点.強化(s.量(), {効果音::小さな強化, "魔法-ピンク"});
  const std::string& タイプ = 起点.タイプ();
  for (const 対象 者 : 味方()) {
    // The tag and the visible text are separate, so both have to change for the card to show the
    // type it now has.
    者.物().setTag(タイプ);
    テキスト(者.物(), "タイプ/テキスト（タイプ）")->set(Words{タイプ, タイプの英語名(タイプ)});
  }
}

void 同化(発動) {
  // Allies at 0 power neither serve as the model nor get raised.
  const 対象たち 候補 = 味方().条件([](対象 者) { return 者.パワー() > 0; });
  const 対象たち 手本 = 候補.最強たち();
  // Equal counts mean that all candidates already share the top power, or that there are none.
  // Either way nothing is left to raise, and begin() below is sure to find a model.
  if (手本.数() == 候補.数()) return;
  手本.一度鳴らす(効果音::ワープ).見せる({.エフェクト = "ワープ-青"});
  // With powers 0, 3, 7 and 7, the 3 becomes 7 and the 0 stays.
  候補.最弱().パワーを(手本.begin()->パワー(), {.エフェクト = "ワープ-青"});
}

void 燃えたぎる闘志(発動) {
  音(効果音::パワー急上昇);
  味方().倍({.エフェクト = "魔法-黄緑"});
}

/// Every ally and hand card gains what that counter of the run stands at.
スキルの手順 経験を積む(const int* 数) {
  // Holds the counter's address, because the table is built once while the counter moves on; the
  // value is read when the skill fires.
  return [数](発動) {
    音(効果音::明るい強化);
    (味方() + 控え()).強化(*数, {.エフェクト = "魔法-青"});
  };
}

/// Lowers the damage of this turn's boss skill and of the enemies' effects, by the skill's amount.
スキルの手順 守りを張る(std::string_view エフェクト, int (*残るダメージ)(int 元, int 量)) {
  // The function passed in turns the old damage and the skill's amount into what remains: the
  // shield subtracts, the wall returns 0 whatever it is given.
  return [=](発動 s) {
    音(効果音::盾);
    味方().見せる({.エフェクト = エフェクト});
    // Without a boss skill on the board, only the enemies' effects are lowered.
    if (const auto ボス = 盤面._ボススキル.child(0).get<ボススキルの処理>()) {
      ボス->_ボススキルダメージ = std::max(0, 残るダメージ(ボス->_ボススキルダメージ, s.量()));
    }
    // Written into the enemies on the field at this moment; one that arrives later keeps its
    // damage.
    for (const 対象 者 : 敵()) 者.敵の中身()->_効果ダメージ = 残るダメージ(者.敵の中身()->_効果ダメージ, s.量());
  };
}

const 効果表<スキル効果> 表{
    {"Aコモン-魔力の糸",
     {バフ(6),
      魔力の糸,
      {"{列}列目の場の味方と\nそれと同じタイプの味方全てに{量}パワーを与える\n対象の列は毎ターン入れ替わる",
       "Give {量} power to the ally in the {列}{th} row\n"
       "and all other allies of the same type.\nThe target row changes each turn."}}},
    {"Aコモン-魔力共鳴",
     {バフ(7),
      魔力共鳴,
      {"{列}列目の味方に{量}パワーを与える\n他の場の味方のタイプをその味方のタイプに\n"
       "置き換える 対象の列は毎ターン入れ替わる",
       "Give {量} power to the ally in the {列}{th} row.\nTransform the types of other allies to that\n"
       "ally’s type. The target row changes each turn."}}},
    {"Aレア-筋力増強",
     {バフ(20),
      [](発動 s) { 味方().タイプ("ノウキン").強化(s.量(), {効果音::明るい強化, "太陽チャージ-黄-小"}); },
      {"場のノウキン全てに\n{量}パワーを与える", "Give {量} power to muscleheads\non the field."}}},
    {"Aレア-溢れ出す闘志",
     {{},
      [](発動 s) { 味方(s.対象列()).倍({効果音::パワー上昇, "魔法-黄緑"}); },
      {"{列}列目の味方のパワーを倍にする\n対象の列は毎ターン入れ替わる",
       "Double the power of the ally in the {列}{th} row.\nThe target row changes each turn."}}},
    {"Aレジェンド-燃えたぎる闘志", {{}, 燃えたぎる闘志}},
    {"Aレア-同化", {{}, 同化}},
    {"Aアンコ-経験則", {{}, 経験を積む(&状態::_ステージ番号)}},
    {"Aアンコ-分析", {{}, 経験を積む(&状態::_ターン数)}},

    {"Aアンコ-魔力の盾", {{}, 守りを張る("マジックシールド-青", [](int 元, int 量) { return 差(元, 量); })}},
    {"Aレジェンド-魔力の壁", {{}, 守りを張る("マジックシールド-黄", [](int, int) { return 0; })}},
};

}  // namespace
}  // namespace game
