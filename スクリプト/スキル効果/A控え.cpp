// Skills that spend hand cards, or make them grow for the rest of the run.

#include <memory>

#include "スクリプト/カードの処理.h"
#include "スクリプト/スキル効果/スキル効果.h"
#include "スクリプト/控えの操作.h"

namespace game {
namespace {

void 魔力の柱(発動) {
  控え(3).パワーを変える([](int 元) { return std::min(積(元, 2), 99999); }, {効果音::小さな強化, "魔法-ピンク"});
}

/// Replaces the cards of those hand places, then spends the power that they had.
スキルの手順 控えを捧げる(const std::vector<int>& 列たち, void (*使う)(int 合計パワー)) {
  return [=](発動, 手順& 順) {
    const auto 合計 = std::make_shared<int>(0);
    const auto 捧げる = [=] {
      音(効果音::カードを配る);
      for (const int 列 : 列たち) {
        カードを入れ替える(列, [=] {
          *合計 = 和(*合計, 控え(列).パワー());
          return ランダムなカード();
        });
      }
    };
    順.一手(捧げる, 0.75F).一手([=] { 使う(*合計); });
  };
}

void 光の導き(発動 s) {
  const 対象 カード = 控え(s.対象列());
  if (!カード) return;
  カード.強化(s.量(), {効果音::聖光, "魔法-黄緑"});
  const auto 同じ名前 = [カード](対象 他) { return 他.名前() == カード.名前(); };
  控え().以外(カード.列).条件(同じ名前).強化(s.量(), {.エフェクト = "魔法-黄緑"});
  if (const Object 元 = カードのテンプレート(カード.名前())) カードを強化(元, s.量());
}

void 狩猟本能(発動) {
  const int 発動数 = 状態::_このターン発動したスキル数;
  if (発動数 <= 0) return;
  音(効果音::炎の詠唱);
  控え().強化(発動数, {.エフェクト = "魔法-赤"});
  テンプレートを強化(発動数);
}

const 効果表<スキル効果> 表{
    {"Aコモン-魔力の柱", {魔力の柱}},
    {"Aレジェンド-魔力抽出", {控えを捧げる({3}, [](int 量) { 味方().強化(量, {効果音::パワー急上昇, "魔法-黄緑"}); })}},
    {"Aアンコ-元気玉",
     {控えを捧げる({1, 2, 3, 4, 5}, [](int 量) { 敵().最強().ダメージ(量, {効果音::呪文の爆発, "魔法爆発-赤"}); })}},
    {"Aレア-光の導き", {光の導き, 今の数で()}},
    {"Aレジェンド-狩猟本能", {狩猟本能, 今の数で()}},
};

}  // namespace
}  // namespace game
