// Threats and strikes against the enemies.

#include "スクリプト/スキル効果/スキル効果.h"
#include "スクリプト/ボススキルの処理.h"
#include "スクリプト/敵の処理.h"

namespace game {
namespace {

/// In awe, or a coward by nature: it takes no life either way.
bool 怯えている(対象 者) { return 者.敵の中身()->勝った時に奪うライフ() == 0; }

bool 効果あり(対象 者) { return 者.敵の中身()->_効果あり; }

void 恐喝(発動) {
  音(効果音::パワーが抜ける);
  for (const 対象 者 : 敵().条件(効果あり)) {
    者.エフェクト("サークル-黄");
    者.敵の中身()->効果を無効にする();
  }
}

void 裏工作(発動) {
  for (const 対象 者 : 敵()) {
    const Ref<敵の処理> 中身 = 者.敵の中身();
    // The exchange clears the buff and hands back the old value, so the show is kept for enemies
    // that had one. The first test must stay in front: an enemy that cannot be disabled keeps its
    // buff.
    if (中身->無効にできる() && std::exchange(中身->_効果バフ, 0) > 0) 者.見せる({効果音::パワーが抜ける, "邪悪"});
  }
  const auto ボススキル = 盤面._ボススキル.child(0).get<ボススキルの処理>();
  if (ボススキル && std::exchange(ボススキル->_ボススキルバフ, 0) > 0) ボスに見せる({効果音::パワーが抜ける, "邪悪"});
}

void 洗脳教育(発動, 手順& 順) {
  順.一手([平均 = 敵().平均パワー()] {
    // The average was taken before the punch. At 0 or less, setting it would take the enemies
    // down, so nothing happens.
    if (平均 <= 0) return;
    音(効果音::ワープ);
    敵().パワーを(平均, {.エフェクト = "ワープ-青"});
  });
}

void 見せしめ(発動 s) {
  const 対象 標的 = 敵(最後にプレイした味方().列);
  if (!標的) return;
  const auto 同じパワー = [標的](対象 者) { return 者.パワー() == 標的.パワー(); };
  // The others go first because the filter reads the target's power live: at 20, a hit of 15 would
  // leave it at 5, and the enemies at 20 would no longer match.
  敵().以外(標的.列).条件(同じパワー).ダメージ(s.量(), {.エフェクト = "針爆発-黄"});
  標的.ダメージ(s.量(), {効果音::ライフル, "針爆発-黄"});
}

void アサシンブレード(発動 s, 手順& 順) {
  順.一手([_ダメージ = s.量()] {
    敵().条件(std::not_fn(効果あり)).ダメージ(_ダメージ, {効果音::素早い刃, "スラッシュ2-青"});
  });
}

void 集団ストーカー(発動) { 敵().条件(std::not_fn(怯えている)).ランダム().畏怖させる({効果音::畏怖, "邪悪4"}); }

/// An enemy that was brought to 0 is not struck again, even if its protection has put it back on its feet.
Routine 死角からの刺客(発動 s) {
  const int _ダメージ = s.量();
  対象たち 候補 = 敵();
  // The upper end is left out: 1 to 6 strikes, as the row's text says. It stops early once no
  // candidate is left.
  for (int 残り = random().range(1, 7); 残り > 0 && !候補.empty(); --残り) {
    const 対象 標的 = 候補.ランダム();
    標的.ダメージ(_ダメージ, {効果音::消音射撃, "毒液-赤"});
    if (標的.パワー() <= 0) 候補 = 候補.以外(標的.列);
    co_await Wait{0.35F};
  }
  co_await Wait{0.35F};
}

const 効果表<スキル効果> 表{
    {"Cコモン-追い打ち", {{}, [](発動) { 敵().条件(怯えている).パワーを(0, {効果音::必殺の斬撃, "スラッシュ2-青"}); }}},
    {"Cコモン-恐喝", {{}, 恐喝}},
    {"Cコモン-裏工作", {{}, 裏工作}},
    {"Cコモン-洗脳教育", {{}, 洗脳教育}},
    {"Cアンコ-見せしめ",
     {ダメージ(15),
      見せしめ,
      {"最後にプレイした列にいる敵と\nそれと同じ数のパワーを持つ敵全てに\n{量}ダメージを与える",
       "Deal {量} damage to the enemy in the row\nyou played a card last time and other enemies\nwith the same "
       "power."}}},
    {"Cレジェンド-アサシンブレード",
     {ダメージ(20),
      アサシンブレード,
      {"効果なしの敵全てに\n{量}ダメージを与える", "Deal {量} damage to the enemies \nwith no abilities."}}},
    {"Cレジェンド-集団ストーカー", {{}, 集団ストーカー}},
    {"Cコモン-死角からの刺客",
     {ダメージ(4),
      連続技(死角からの刺客),
      {"{量}ダメージを1~6回\nランダムな敵に振り分ける", "Deal {量} damage to random enemies\n1~6 times."}}},
};

}  // namespace
}  // namespace game
