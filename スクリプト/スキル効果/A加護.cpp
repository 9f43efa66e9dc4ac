// Blessings, breaths and holy lights: stated amounts of power for allies and hand cards.

#include "スクリプト/スキル効果/定番.h"

namespace game {
namespace {

/// For the blessings that alternate between the highest and the lowest power.
対象 高いか低いか(発動 s, const 対象たち& 候補) { return s.対象列() == 0 ? 候補.最強() : 候補.最弱(); }

// Adds the shared closing sentence to both languages. Japanese marks the changing word with {高い}
// and English with {highest}, so each replacement touches only the language that has its mark.
スキルの文 高低の文(const std::string& ja, const std::string& en) {
  const Words 文{ja + "\n\"高い\"と\"低い\"は毎ターンランダムに決まる",
                 en + " The \"highest\" and \"lowest\" are\nchanged randomly each turn."};
  return [文](発動 s) {
    // The same test as in 高いか低いか, so the text names the side that will really be chosen. Change
    // both together: 0 is the highest, and every other value the lowest.
    const bool 高い = s.対象列() == 0;
    return 置換(置換(文, "{高い}", 高い ? "高い" : "低い"), "{highest}", 高い ? "highest" : "lowest");
  };
}

/// Once, and once more for each skill that has fired this turn.
void 発動数だけ繰り返す(手順& 順, const Action& 処理) {
  // The <= gives the skill's own turn besides the repeats: after two earlier skills there are
  // three steps. The running skill is counted only when its effect has ended, so a second
  // activation in a row sees a count one higher and repeats once more.
  for (int 回 = 0; 回 <= 状態::_このターン発動したスキル数; ++回) 順.一手(処理);
}

// Takes the candidates as a function, not as a list, so each repeat asks for them again and draws
// a new target among those present at that moment. The amount is read in the step too.
スキルの手順 聖なる光(対象たち (*候補)(), int 音番号) {
  return
      [=](発動 s, 手順& 順) { 発動数だけ繰り返す(順, [=] { 候補().ランダム().強化(s.量(), {音番号, "落雷-黄"}); }); };
}

void 龍の息吹(発動 s, 手順& 順) {
  // Unlike the holy lights, the amount is fixed once for all repeats. Each repeat reaches the
  // whole field: amount 1 after two earlier skills gives every ally 3 in total.
  発動数だけ繰り返す(順, [_追加パワー = s.量()] { 味方().強化(_追加パワー, {効果音::魔法の突風, "落雷-黄"}); });
}

void 鶴の加護(発動 s, 手順& 順) {
  for (int 回 = 0; 回 < 3; ++回) {
    // Goes between the hits only, so the order is hit, again, hit, again, hit.
    if (回 > 0) もう一度発動(s, 順);
    // Target and amount are settled when the step runs, so the three hits may land on different
    // allies or on the same one.
    順.一手([s] { 味方().ランダム().強化(s.量(), {効果音::立ち上る力, "落雷-黄"}); });
  }
}

void 土竜の加護(発動 s) {
  リーダーに見せる({効果音::魔法弾, "チャージ-青"});
  // No card changes now. The bonus waits in the shared state for the next card drawn, and a second
  // use before that adds to it.
  足す(状態::_次に補充するカードの追加パワー, s.量());
}

void 希望の光(発動 s) {
  // The enemy is tested first, so an ally facing an empty row does not count as losing. The
  // comparison is strict: 4 against 5 gains the power, 5 against 5 does not.
  味方()
      .条件([](対象 者) { return 敵(者.列) && 者.パワー() < 敵(者.列).パワー(); })
      .強化(s.量(), {効果音::小さな強化, "魔法-青"});
}

// An entry that uses 対象列 must also be named in one of the two lists in スキルの処理.cpp, or its target
// is never drawn. Effects that take only the activation act in one go; those that also take 順 lay
// out their own steps.
const 効果表<スキル効果> 表{
    {"Aコモン-馬の加護",
     {バフ(10),
      [](発動 s) { 味方(s.対象列()).強化(s.量(), {効果音::魔法弾, "魔法-ピンク"}); },
      {"{列}列目の味方に{量}パワーを与える\n対象の列は毎ターン入れ替わる",
       "Give {量} power to the ally in the {列}{th} row.\nThe target row changes each turn."}}},
    {"Aコモン-鹿の加護",
     {バフ(10),
      [](発動 s) { 控え(s.対象列()).強化(s.量(), {効果音::魔法弾, "魔法-ピンク"}); },
      {"控えの{列}列目のカードに{量}パワーを与える\n対象の列は毎ターン入れ替わる",
       "Give {量} power to the {列}{th} card in your hand.\nThe target row changes each turn."}}},
    {"Aアンコ-兎の加護",
     {バフ(16), [](発動 s) { 高いか低いか(s, 味方()).強化(s.量(), {効果音::魔法弾, "魔法-青"}); },
      高低の文("一番パワーの{高い}場の味方1体に{量}パワーを与える",
               "Give {量} power to the ally with the {highest} power\non the field.")}},
    {"Aアンコ-亀の加護",
     {バフ(16), [](発動 s) { 高いか低いか(s, 控え()).強化(s.量(), {効果音::魔法弾, "魔法-青"}); },
      高低の文("一番パワーの{高い}控えのカード1枚に\n{量}パワーを与える",
               "Give {量} power to a card with the {highest} power\nin your hand.")}},
    {"Aアンコ-土竜の加護",
     {バフ(16),
      土竜の加護,
      {"次に補充されるカードに\n{量}パワーを与える", "Give {量} power to the next card you draw."}}},
    {"Aレジェンド-鶴の加護",
     {バフ(10),
      鶴の加護,
      {"ランダムな場の味方に{量}パワーを与える\nこのスキルは1度に3回発動する",
       "Give {量} power to a random ally on the field.\nThis skill activities 3rd times."}}},

    {"Aコモン-鷹の息吹",
     {バフ(1),
      [](発動 s) { 味方().強化(s.量(), {効果音::魔法の突風, "魔法-ピンク"}); },
      {"場の味方全てに{量}パワーを与える", "Give {量} power to all allies on the field."}}},
    {"Aコモン-鳩の息吹",
     {バフ(1),
      [](発動 s) { 控え().強化(s.量(), {効果音::魔法の突風, "魔法-ピンク"}); },
      {"控えのカード全てに{量}パワーを与える", "Give {量} power to all cards in your hand."}}},
    {"Aレジェンド-龍の息吹",
     {バフ(1),
      龍の息吹,
      {"全ての場の味方に{量}パワーを与える\nこのターンの間これ以前に発動した\nスキルの数だけ繰り返す（現在{発動数}）",
       "Give {量} power to all allies.\nRepeat this for the number of skills activated\n"
       "this turn.（current {発動数}）"}}},

    {"Aコモン-聖なる矢",
     {バフ(4),
      聖なる光(味方, 効果音::落雷),
      {"ランダムな場の味方に{量}パワーを与える\n"
       "このターンの間これ以前に発動した\nスキルの数だけ繰り返す（現在{発動数}）",
       "Give {量} power to a random ally on the field.\n"
       "Repeat this for the number of skills\nactivated this turn.（current {発動数}）"}}},
    {"Aコモン-聖なる槍",
     {バフ(4),
      聖なる光(控え, 効果音::落雷),
      {"ランダムな控えのカードに{量}パワーを与える\n"
       "このターンの間これ以前に発動した\nスキルの数だけ繰り返す（現在{発動数}）",
       "Give {量} power to a random card in your hand.\n"
       "Repeat this for the number of skills\nactivated this turn.（current {発動数}）"}}},
    {"Aレア-聖なる雨",
     {バフ(9),
      聖なる光([] { return 味方() + 控え(); }, 62),
      {"ランダムな場の味方か控えのカードに\n"
       "{量}パワーを与える このターンの間これ以前に\n発動したスキルの数だけ繰り返す（現在{発動数}）",
       "Give {量} power to a random ally or card in your hand.\n"
       "Repeat this for the number of skills activated\nthis turn.（current {発動数}）"}}},
    {"Aコモン-希望の光",
     {バフ(7),
      希望の光,
      {"パワーが負けている列の味方全てに\n{量}パワーを与える",
       "Give {量} power to all allies when their power\nis lower than that of the front enemies."}}},
};

}  // namespace
}  // namespace game
