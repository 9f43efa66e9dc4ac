// Cannons. Each aims in its own way, until the extra turrets let them all hit everybody.

#include <memory>

#include "スクリプト/スキル効果/定番.h"

namespace game {
namespace {

対象 最強を狙う() { return 敵().最強(); }

/// Gives the rows that were under fire, with or without an enemy.
std::vector<int> 砲撃(発動 s, 対象 (*狙う)(), std::string_view エフェクト) {
  if (状態::_砲台増設) {
    音(効果音::大砲);
    敵().ダメージ(s.量(), {.エフェクト = エフェクト});
    return {全列.begin(), 全列.end()};
  }
  const 対象 的 = 狙う();
  if (!的) return {};
  的.ダメージ(s.量(), {52, エフェクト});
  return {的.列};
}

/// The entry's "text", or once the extra turrets stand its "turretText".
Words 砲台の文(発動 s) { return s.項目の文(状態::_砲台増設 ? "turretText" : "text"); }

スキル効果 キャノン(対象 (*狙う)(), std::string_view エフェクト) {
  return {[=](発動 s) { 砲撃(s, 狙う, エフェクト); }, 砲台の文};
}

void Gキャノン(発動 s) {
  砲撃(s, [] { return 敵().ランダム(); }, "爆発-黄");
  アイテムを獲得("特殊-ゴミ");
}

void Tキャノン(発動 s, 手順& 順) {
  const auto _対象の列 = std::make_shared<std::vector<int>>();
  順.一手([=] { *_対象の列 = 砲撃(s, 最強を狙う, "爆発-赤"); });
  順.一手([=] {
    if (!_対象の列->empty()) 音(効果音::罠を仕掛ける);
    for (const int 列 : *_対象の列) ++状態::_罠数[列];
  });
}

void 砲台増設(発動 s) {
  if (状態::_砲台増設) {
    火力を上げる(s.量());
  } else {
    リーダーに見せる({効果音::機械の調整, "チャージ-紫"});
    状態::_砲台増設 = true;
  }
}

const 効果表<スキル効果> 表{
    {"Bコモン-Xキャノン", キャノン(最強を狙う, "爆発-赤")},
    {"Bコモン-Yキャノン", キャノン([] { return 敵().最弱(); }, "爆発-黄")},
    {"Bコモン-Zキャノン", キャノン([] { return 敵(最後にプレイした味方().列); }, "爆発-ピンク")},
    {"Bアンコ-Gキャノン", {Gキャノン, 砲台の文}},
    {"Bレア-Tキャノン", {Tキャノン, 砲台の文}},
    {"Bレア-砲台増設", {砲台増設}},
};

}  // namespace
}  // namespace game
