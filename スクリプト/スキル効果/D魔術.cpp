// Spells that take characters down, on both sides.

#include <memory>

#include "スクリプト/スキル効果/スキル効果.h"
#include "スクリプト/敵の処理.h"

namespace game {
namespace {

using 選び方 = 対象 (対象たち::*)() const;

/// Takes down one enemy, and one ally as the price.
スキルの手順 死の魔術(std::string_view エフェクト, 選び方 敵から, 選び方 味方から) {
  // The effect's name is captured as a view, so its text must outlive the returned function; the
  // rows pass literals.
  return [=](発動) {
    std::invoke(敵から, 敵()).パワーを(0, {97, エフェクト});
    std::invoke(味方から, 味方()).パワーを(0, {97, エフェクト});
  };
}

void 生命奪取(発動) {
  const 対象 生贄 = 味方().ランダム();
  生贄.パワーを(0, {19, "幽霊-ハート"});
  if (生贄) ライフを足す(1, {});
}

void エネルギー増幅(発動) {
  const 対象 生贄 = 味方().最弱();
  // Must come before the sacrifice is brought to 0, as its power is read here: a weakest ally at 5
  // gives 5 to each of the others.
  味方().以外(生贄.列).強化(生贄.パワー(), {.エフェクト = "ワープ-紫"});
  生贄.パワーを(0, {62, "ワープ-紫"});
}

void ネガティブウェーブ(発動) {
  for (const 対象 者 : 味方().タイプ("メンヘラ")) {
    者.パワーを(0, {100, "波-紫"});
    敵(者.列).パワーを(0, {.エフェクト = "波-紫"});
  }
}

void ブラックアウト(発動) {
  画面に見せる({55, "ブラックアウト"});
  // Protection would give enemies their power back, so it is taken away before the powers go to 0.
  for (const 対象 者 : 敵()) 者.敵の中身()->_プロテクション = false;
  (敵() + 味方()).パワーを(0);
}

void 暴力誘発(発動, 手順& 順) {
  状態::_戦闘中 = true;
  // Shared because the fights are queued while the differences are still empty: the step below
  // fills them when it runs, and each fight reads its row later. Taking them all at once keeps one
  // fight's outcome out of the next.
  const auto _パワー差 = std::make_shared<列ごと<int>>();
  順.実行([=] {
    音(47);
    for (const 対象 者 : 敵()) (*_パワー差)[者.列] = 差(者.パワー(), 味方(者.列).パワー());
  });
  for (const 対象 者 : 敵()) その場で戦わせる(順, 者.列, [=] { return (*_パワー差)[者.列]; });
  順.待つ(0.5F).実行([] { 状態::_戦闘中 = false; });
}

std::vector<int> 場のパワー() {
  std::vector<int> パワー;
  for (const 対象 者 : 味方() + 敵()) パワー.push_back(者.パワー());
  return パワー;
}

Routine デスグラビティ(発動 s) {
  const int _ダメージ = s.量();
  for (int i = 0; i < 1000; ++i) {
    // Compared again after the wait: if the pass changed nothing that lasted, the loop ends
    // instead of repeating it.
    const std::vector<int> 前のパワー = 場のパワー();
    (味方() + 敵()).一度鳴らす(71);
    味方(1).見せる({92});
    (味方() + 敵()).ダメージ(_ダメージ, {.エフェクト = "邪悪"});
    // Looked at before the wait, while a protected enemy still stands at 0 or below.
    const bool 誰かがダウン = std::ranges::any_of(場のパワー(), [](int パワー) { return パワー <= 0; });
    co_await Wait{0.35F};
    // Protected enemies get their power back between the passes, and would never go down.
    if (誰かがダウン || 場のパワー() == 前のパワー) break;
  }
}

const 効果表<スキル効果> 表{
    {"Dコモン-青魔術", {{}, 死の魔術("デス-青", &対象たち::最弱, &対象たち::最弱)}},
    {"Dアンコ-白魔術", {{}, 死の魔術("デス-白", &対象たち::最強, &対象たち::最強)}},
    {"Dレジェンド-黒魔術", {{}, 死の魔術("デス-黒", &対象たち::最強, &対象たち::最弱)}},
    {"Dアンコ-生命奪取", {{}, 生命奪取}},
    {"Dアンコ-エネルギー増幅", {{}, エネルギー増幅}},
    {"Dレジェンド-ネガティブウェーブ", {{}, ネガティブウェーブ}},
    {"Dレジェンド-ブラックアウト", {{}, ブラックアウト}},
    {"Dコモン-リフレクター",
     {ダメージ(20),
      [](発動 s) { (敵() + 味方()).最強().ダメージ(s.量(), {101, "リフレクター"}); },
      {"場で一番パワーの高いキャラクターに\n{量}ダメージを与える",
       "Deal {量} damage to the character\nwith the highest power."}}},
    {"Dコモン-暴力誘発", {{}, 暴力誘発}},
    {"Dコモン-デスグラビティ",
     {ダメージ(8),
      連続技(デスグラビティ),
      {"場の全てのキャラクターに{量}ダメージを与える\n誰かがダウンするまで繰り返す",
       "Deal {量} damage to all characters on the field.\nContinue until someone goes down."}}},
};

}  // namespace
}  // namespace game
