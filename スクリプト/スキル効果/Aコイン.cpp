// The magician's ways to coins.

#include "スクリプト/スキルの処理.h"
#include "スクリプト/スキル効果/定番.h"

namespace game {
namespace {

void 祝福(発動 s, 手順& 順) {
  const auto 支払い = [s] { コインを足す(s.量()); };
  順.一手(支払い);
  if (先頭にある(s)) {
    // 量(2) is the total number of payments, the first included: at 3, this loop adds two more.
    for (int 回 = 1; 回 < s.量(2); ++回) {
      もう一度発動(s, 順);
      順.一手(支払い);
    }
  } else {
    順.待つ(0.35F);
  }
}

void 金の雨(発動 s) {
  コインの雨(s.量());
  for (const Object 物 : 盤面._未使用スキル一覧.children()) 物.setParent(盤面._使用済みスキル一覧);
  // The draw pile moves over as it is, but slot skills are replaced by fresh copies, which drops
  // their matched rows.
  for (const Object 物 : 盤面._スキルスロット.children()) {
    const auto スキル = 物.get<スキルの処理>();
    // A link that set off the rain is in mid-activation, and goes to the discard pile by itself.
    if (物 == s.物() || スキル->_このスキル発動中) continue;
    スキル->使用済みの写しを作る();
    物.destroy();
  }
}

void 文殊の知恵(発動, 手順& 順) {
  // Counted while the steps are put together, not when the coins are paid.
  順.一手([_インテリの数 = (味方() + 控え()).タイプ("インテリ").数()] {
    if (_インテリの数 > 0) コインを足す(_インテリの数);
  });
}

// A skill is counted only after its effect ends, so this one is left out: amount 3 after two
// earlier skills gives 6.
int ショーの出演料(発動 s) { return 積(s.量(), 状態::_このターン発動したスキル数); }

void マジックショー(発動 s, 手順& 順) {
  順.一手([_コイン数 = ショーの出演料(s)] {
    if (状態::_このターン発動したスキル数 > 0) コインの雨(_コイン数);
  });
}

Words マジックショーの文(発動 s) { return 置換(s.項目の文(), "{枚数}", std::to_string(ショーの出演料(s))); }

void 一攫千金(発動 s) {
  if (std::ssize(所持スキル()) > s.量(2)) {
    コインを足す(s.量());
  } else {
    コインの雨(s.量(3));
  }
}

void 引き寄せ(発動 s, 手順& 順) {
  const auto 加護の数 = std::ssize(名前で絞る(盤面._スキルスロット, "加護"));
  // One payment for the skill itself and one per blessing in the slot: two blessings make three.
  for (int 回 = 0; 回 <= 加護の数; ++回) 順.一手([s] { コインを足す(s.量()); });
}

const 効果表<スキル効果> 表{
    {"Aコモン-錬金術", コインのスキル()},
    {"Aコモン-文殊の知恵", {文殊の知恵}},
    {"Aアンコ-金の雨", {金の雨}},
    {"Aアンコ-引き寄せ", {引き寄せ}},
    {"Aレア-祝福", {祝福}},
    {"Aレア-一攫千金", {一攫千金}},
    {"Aレジェンド-マジックショー", {マジックショー, マジックショーの文}},
};

}  // namespace
}  // namespace game
