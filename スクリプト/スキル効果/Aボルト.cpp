// Bolts and waves.

#include "スクリプト/スキル効果/定番.h"

namespace game {
namespace {

/// Each bolt makes all later ones stronger.
スキル効果 単発のボルト(std::string_view エフェクト, int 成長) {
  const auto 効果 = [=](発動 s, 手順& 順) {
    // The damage is fixed when the step is built, before the bonus grows, so a bolt gains nothing
    // from its own increase.
    順.一手([=, _ダメージ = s.量()] {
      敵().ランダム().ダメージ(_ダメージ, {32, エフェクト});
      足す(状態::_追加ボルトダメージ, 成長);
    });
  };
  // Fills in {成長} only; {量} is still in the words it returns.
  const auto 文 = [成長](発動) {
    return 置換(Words{"{量}ダメージをランダムな敵に与える\n次回以降のボルトのダメージを{成長}増やす",
                      "Deal {量} damage to a random enemy.\nGain Bolt damage by {成長}."},
                "{成長}", std::to_string(成長));
  };
  return {ボルト(3), 効果, 文};
}

// A wave first turns the player's own bonuses against the board.
constexpr 基本量 波動のバフ = バフ(0);
// With a base of 0, these two amounts consist of nothing but what the bonuses add.
constexpr 基本量 波動のボルト = ボルト(0);

// Must be called before the wave adds its own step: the enemies are strengthened first and hit or
// outlasted afterwards. Both amounts are read while building, so neither step can change the
// other's.
void 波動の代償(発動 s, 手順& 順, std::string_view バフの色, std::string_view ボルトの色) {
  順.一手([=, _合計パワー = s.量(波動のバフ)] { 敵().強化(_合計パワー, {63, バフの色}); });
  順.一手([=, _ボルトダメージ = s.量(波動のボルト)] { 味方().ダメージ(_ボルトダメージ, {32, ボルトの色}); });
}

// The English part is appended behind "After that, " and the Japanese part on a new line; a {量} in
// either is left standing.
スキルの文 波動の文(const std::string& ja, const std::string& en) {
  const Words 文{"全ての敵に{バフ}パワーを与える\n全ての味方に{ボルト}ボルトダメージを与える\n" + ja,
                 "Give {バフ} power to all enemies.\nDeal {ボルト} Bolt damage to all allies.\nAfter that, " + en};
  // Works the two amounts out anew on each call, so the text follows the bonuses as they change.
  return [文](発動 s) {
    return 置換(置換(文, "{バフ}", std::to_string(s.量(波動のバフ))), "{ボルト}", std::to_string(s.量(波動のボルト)));
  };
}

void 裁きの波動(発動 s, 手順& 順) {
  波動の代償(s, 順, "バフ-黄", "ボルト-黄");
  順.一手([_ダメージ = s.量()] { 敵().ダメージ(_ダメージ, {効果音::聖光, "十字-黄"}); });
}

void 癒しの波動(発動 s, 手順& 順) {
  波動の代償(s, 順, "バフ-白", "ボルト-白");
  順.一手([] { ライフを足す(1); });
}

// Shared by the effect and the table entry, so that the power given and the amount quoted as {量2}
// come from one place.
constexpr 基本量 鯰のバフ = バフ(1);

void 鯰の加護(発動 s, 手順& 順) {
  // Both amounts are taken before the step raises the two bonuses, so the increases first benefit
  // what is built later.
  順.一手([_合計パワー = s.量(鯰のバフ), _ボルトダメージ = s.量()] {
    const 演出 稲妻{.エフェクト = "ボルト-白"};
    音(効果音::立ち上る力);
    味方().ランダム().強化(_合計パワー, 稲妻);
    足す(状態::_追加スキルバフ, 1);
    敵().ランダム().ダメージ(_ボルトダメージ, 稲妻);
    足す(状態::_追加ボルトダメージ, 1);
    リーダーに見せる(稲妻);
  });
}

// Activation looks a row up by the skill object's name; a key that differs leaves the skill with
// its punch animation and no effect.
const 効果表<スキル効果> 表{
    {"Aコモン-ボルト", 単発のボルト("ボルト-紫", 1)},
    {"Aアンコ-メガボルト", 単発のボルト("ボルト-青", 2)},
    {"Aレア-ギガボルト", 単発のボルト("ボルト-黄緑", 3)},
    {"Aレジェンド-ボルトウェーブ", 全ての敵を撃つ(ボルト(1), {効果音::電撃, "ボルト-黄"})},
    {"Aレア-裁きの波動",
     {ダメージ(12), 裁きの波動, 波動の文("その後全ての敵に{量}ダメージを与える", "Deal {量} damage to all enemies.")}},
    {"Aレジェンド-癒しの波動", {{}, 癒しの波動, 波動の文("1ライフポイントを得る", "gain 1 health.")}},
    {"Aレア-鯰の加護",
     {ボルト(1),
      鯰の加護,
      {"ランダムな敵に{量}ボルトダメージを与え 次回以降のボルト\n"
       "のダメージを1増やす ランダムな味方に{量2}パワーを与え\nスキルが与えるパワーの値を1増やす",
       "Deal {量} Bolt damage to a random enemy. Gain Bolt damage by 1. "
       "Give {量2} power to a random ally. Increase power values granted by skills by 1.",
       鯰のバフ}}},
};

}  // namespace
}  // namespace game
