// Poison stays on its row, and strikes every enemy that comes to stand there.

#include "スクリプト/スキル効果/スキル効果.h"

namespace game {
namespace {

/// Shows on the row whether or not an enemy stands there. Row 0 takes nothing.
void 毒を撒く(int 列, int 量, 演出 見た目 = {}) {
  if (!列である(列)) return;
  敵(列).場所に見せる(見た目);
  足す(状態::_毒数[列], 量);
}

/// The enemy takes all of its row's poison at once. None is used up.
void 毒で打つ(int 列, int 倍率 = 1) {
  if (敵(列)) 敵(列).ダメージ(積(状態::_毒数[列], 倍率));
}

void クサい唾(発動 s) {
  const int 列 = random().pick(全列);
  毒を撒く(列, s.量(), {効果音::毒の泡, "毒液-白"});
  毒で打つ(列);
}

void ヤバい唾(発動 s) {
  const int 列 = 最後にプレイした味方().列;
  毒を撒く(列, s.量(), {効果音::毒の泡, "毒液2-緑"});
  毒で打つ(列, s.量(2));
}

void 不審な行動(発動 s) {
  for (const 対象 者 : 味方().タイプ("ヘンタイ")) 毒を撒く(者.列, s.量(), {効果音::毒の泡, "毒液-青"});
}

void ケムトレイル(発動 s) {
  敵陣に見せる({効果音::霧, "煙-緑"});
  for (const int 列 : 全列) 毒を撒く(列, 味方(列) ? s.量() : s.量(2));
}

void ガス爆発(発動 s, 手順& 順) {
  順.実行([s] {
    音(効果音::毒の泡);
    for (const int 列 : 全列) 毒を撒く(列, s.量());
  });
  順.待つ(0.5F).一手([] {
    敵陣に見せる({効果音::爆弾, "爆発4大-緑"});
    for (const int 列 : 全列) 毒で打つ(列);
  });
}

const 効果表<スキル効果> 表{
    {"Dコモン-野グソ", {[](発動 s) { 毒を撒く(最後にプレイした味方().列, s.量(), {効果音::毒の泡, "毒液-茶"}); }}},
    {"Dコモン-クサい唾", {クサい唾}},
    {"Dレア-ヤバい唾", {ヤバい唾}},
    {"Dアンコ-不審な行動", {不審な行動}},
    {"Dレア-ケムトレイル", {ケムトレイル}},
    {"Dレジェンド-ガス爆発", {ガス爆発}},
    {"Dレジェンド-デスポーション", {[](発動 s) { 敵().ダメージ(s.量(), {効果音::毒の泡, "毒液2-緑"}); }, 今の数で()}},
};

}  // namespace
}  // namespace game
