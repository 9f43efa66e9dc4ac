// Skills that work on other skills.

#include "スクリプト/スキルの処理.h"
#include "スクリプト/スキル効果/定番.h"

namespace game {
namespace {

void 活性化(発動 s) {
  リーダーに見せる({効果音::スキル強化, "チャージ-赤"});
  足す(状態::_追加スキルバフ, s.量());
}

/// Every skill takes the bonus, but it only sounds where it will make a difference.
void スキルを強化(Ref<スキルの処理> スキル, int 量, int 音番号) {
  if (!スキル) return;
  if (スキル->_具体的な数値のある強化スキル) 音(音番号);
  足す(スキル->_このスキルの追加パワー, 量);
}

void 祈り(発動 s) {
  for (const Object 物 : 盤面._スキルスロット.children()) {
    スキルを強化(物.get<スキルの処理>(), 含む(物.name(), "加護") ? s.量(2) : s.量(), 73);
  }
}

void 復習(発動 s) {
  const auto 次 = s.次のスキル();
  if (!次) return;
  リーダーに見せる({効果音::注目, "チャージ-緑"});
  スキルを習得(次->name());
}

/// The linked skill only lends its effect: it is neither counted nor used up.
void 魔力連結(発動 s, 手順& 順) {
  順.実行([s, 終了 = 順.終了を引き取る()] {
    if (const auto 次 = s.次のスキル()) {
      次->_スキル効果(終了);
    } else {
      Sequence::start().wait(0.35F).call(終了);
    }
  });
}

void 瞑想(発動 s, 手順& 順) {
  for (int 回 = 1; 回 < s.量(); ++回) もう一度発動(s, 順.待つ(0.15F));
  順.待つ(0.35F);
}

const 効果表<スキル効果> 表{
    {"Aコモン-活性化", {活性化}},
    {"Aレア-超活性化", {活性化}},
    {"Aコモン-集中", {[](発動 s) { スキルを強化(s.次のスキル(), s.量(), 61); }}},
    {"Aレア-祈り", {祈り}},
    {"Aアンコ-復習", {復習}},
    {"Aアンコ-魔力連結", {魔力連結}},
    {"Aアンコ-瞑想", {瞑想}},
};

}  // namespace
}  // namespace game
