// Skills that count the fruits on the field, or its empty rows.

#include "スクリプト/カードプレイ時の処理.h"
#include "スクリプト/スキル効果/スキル効果.h"
#include "スクリプト/控えの操作.h"

namespace game {
namespace {

/// Hidden icons count too.
int 果物の数(int 列) {
  const auto 果物である = [](const Ref<Image>& アイコン) { return アイコン->sprite != "blank"; };
  return static_cast<int>(std::ranges::count_if(盤面._味方の列[列]->_果物, 果物である));
}

int 空いている列の数() { return static_cast<int>(全列.size()) - 味方().数(); }

void 焼畑(発動 s) {
  敵陣に見せる({効果音::火炎嵐, "大炎上2"});
  int 量 = s.量();
  for (const int 列 : 全列) 量 -= static_cast<int>(味方(列).果物().size());
  // One less for each fruit on the field: 30 with 7 fruits deals 23. The floor keeps a negative
  // amount from reaching the enemies.
  敵().ダメージ(std::max(0, 量));
}

void トロピカーナ(発動) {
  for (const int 列 : 全列) {
    if (const int 数 = 果物の数(列); 数 > 0) 味方(列).強化(数, {効果音::泡としぶき, "毒液2-黄色"});
    for (const Ref<Image>& アイコン : 盤面._味方の列[列]->_果物) {
      // 果物の数 goes by the sprite, so hiding the icon alone would leave the fruit counted. The
      // strengthening above has to read the count before this.
      アイコン->sprite = "blank";
      アイコン.object().setActive(false);
    }
  }
}

void ボジョレーヌーボー(発動 s, 手順& 順) {
  列ごと<int> 数{};
  for (const int 列 : 全列) 数[列] = 果物の数(列);
  // The counts are fixed before the punch. Without any fruit the damage step is left out, while
  // the life step follows either way.
  if (std::ranges::max(数) > 0) {
    順.一手([数, 倍率 = s.量()] {
      for (const 対象 者 : 味方()) {
        if (数[者.列] > 0) 者.ダメージ(積(倍率, 数[者.列]), {効果音::泡としぶき, "毒液2-赤"});
      }
    });
  }
  順.一手([s] { ライフを足す(s.量(2)); });
}

void オートファジー(発動 s) {
  味方()
      .条件([上限 = s.量(2)](対象 者) { return std::ssize(者.果物()) <= 上限; })
      .強化(s.量(), {効果音::パワー急上昇, "バフ-黄"});
}

void ゲーターレード(発動 s) {
  控え().条件([](対象 者) { return !味方(者.列); }).強化(s.量(), {効果音::泡としぶき, "波-黄"});
}

void 透明化(発動) {
  const int 量 = 空いている列の数();
  if (量 == 0) return;
  音(効果音::煙と消える);
  控え().強化(量, {.エフェクト = "ワープ-白"});
  テンプレートを強化(量);
}

void でっち上げ(発動 s, 手順& 順) {
  // One more than the empty rows, so a full field still pays once; two empty rows make three
  // payments.
  for (int 残り = 空いている列の数() + 1; 残り > 0; --残り) 順.一手([s] { コインを足す(s.量()); });
  順.待つ(0.35F);
}

const 効果表<スキル効果> 表{
    {"Dレア-焼畑", {焼畑, 今の数で()}},
    {"Dアンコ-トロピカーナ", {トロピカーナ}},
    {"Dレア-ボジョレーヌーボー", {ボジョレーヌーボー}},
    {"Dアンコ-オートファジー", {オートファジー, 今の数で()}},
    {"Dコモン-ゲーターレード", {ゲーターレード, 今の数で()}},
    {"Dレジェンド-透明化", {透明化}},
    {"Dレア-でっち上げ", {でっち上げ}},
};

}  // namespace
}  // namespace game
