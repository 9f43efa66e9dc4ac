// Traps, which strike the next enemy to enter their row.

#include <numeric>

#include "スクリプト/スキル効果/スキル効果.h"

namespace game {
namespace {

void 罠を仕掛ける(int 列) {
  音(25);
  // The row comes from the caller and may be none; the check keeps it from indexing the counts.
  if (列である(列)) ++状態::_罠数[列];
}

void ランダムな罠() { 罠を仕掛ける(random().pick(全列)); }

void 全ての列に罠(int 音番号) {
  音(音番号);
  for (int& 数 : 状態::_罠数) ++数;
}

void ブービートラップ(発動) {
  全ての列に罠(無音);
  状態::_罠削除無効 = true;
}

void 算段(発動, 手順& 順) {
  順.一手(ランダムな罠, 0.9F);
  // Summed in a step of its own, so the trap just set is counted as well.
  順.一手([] { コインを足す(std::accumulate(状態::_罠数.begin(), 状態::_罠数.end(), 0)); });
}

void 偵察ドローン(発動, 手順& 順) {
  for (int 回 = 0; 回 < 状態::_ステージ番号; ++回) 順.一手(ランダムな罠);
}

void ダイナマイト(発動 s) {
  for (const 対象 者 : 敵()) {
    // With an amount of 1, a trap damage of 5 and 2 traps, the enemy takes 1 + 5 × 2 = 11. The
    // counts are not lowered here.
    者.ダメージ(和(s.量(), 積(状態::罠のダメージ, std::max(0, 状態::_罠数[者.列]))), {80, "爆発3"});
  }
}

const 効果表<スキル効果> 表{
    {"Bコモン-設置", {{}, [](発動) { 罠を仕掛ける(最後にプレイした味方().列); }}},
    {"Bアンコ-算段", {{}, 算段}},
    {"Bアンコ-大量設置", {{}, [](発動) { 全ての列に罠(25); }}},
    {"Bレア-偵察ドローン", {{}, 偵察ドローン}},
    {"Bレジェンド-ブービートラップ", {{}, ブービートラップ}},
    {"Bアンコ-ダイナマイト",
     {ダメージ(1),
      ダイナマイト,
      {"全ての敵に{量}ダメージを与える\n敵の場所に罠が仕掛けられている場合\nその罠ダメージを追加で与える",
       "Deal {量} damage to all enemies.\nDeal additional trap damage in rows with traps."}}},
};

}  // namespace
}  // namespace game
