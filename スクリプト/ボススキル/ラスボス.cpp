// Stage 6, and the skills that no boss uses at present.

#include "スクリプト/ボススキル/定番.h"

namespace game {
namespace {

void 致死薬(const 技& s) {
  // An ally falls if its type is among the four that the card drew.
  味方().条件([&](対象 者) { return std::ranges::count(s.タイプ, 者.タイプ()) > 0; }).パワーを(0, {58, "毒液2-ピンク"});
}

/// Deals the enemies out over all five places, empty ones included.
void ハルマゲドン(const 技&) {
  敵陣に見せる({104, "大爆発-青"});
  std::vector<Object> 全員;
  for (const 対象 者 : 敵()) 全員.push_back(者.物());
  // As many different places as there are enemies, so no two end up in one.
  const auto 行き先 = 重複なしで選ぶ<Object>({盤面._敵配置場所.begin(), 盤面._敵配置場所.end()}, 敵().数());
  // The enemies were gathered before the first move, so moving them can't disturb the list.
  for (std::size_t i = 0; i < 全員.size(); ++i) 全員[i].setParent(行き先[i]);
}

void 影堕とし(const 技&) {
  画面に見せる({126, "ブラックアウト"});
  敵().倍({無音, "邪悪"});
}

void サンダーストーム(const 技& s) {
  // Everything that is neither of these two rarities is spared.
  const auto 格下 = [](対象 者) { return レアリティが(者, "コモン") || レアリティが(者, "アンコ"); };
  味方().条件(格下).ダメージ(s.ダメージ, {32, "ボルト-黄"});
}

void 徴税(const 技& s) {
  // Starts from the unreduced damage, so the reduction isn't counted twice: 10 with a reduction of
  // 8 gives 7, and a reduction of 15 or more gives 0.
  味方(4).ダメージ(std::max(0, s.軽減前 - 状態::_ボススキルダメージ軽減数 + 5), {114, "打撃2-緑"});
}

// 死の宣告 has an empty effect and takes just the text of a one-row attack.
const ボススキルの表 表{
    {"ステージ6-アイスランス", 二列を攻撃({53, "氷"})},
    {"ステージ6-ブリザード", 果物なしを攻撃({53, "氷"})},
    {"ステージ6-致死薬",
     {致死薬,
      {"場の{タイプ1}・{タイプ2}\n{タイプ3}・{タイプ4}\n全てをダウンさせる",
       "Take down all {タイプ1}, \n{タイプ2}, {タイプ3} and\n{タイプ4} on the field."},
      抽選::タイプ四つ}},
    {"ステージ6-特攻薬", {[](const 技&) {
       for (const 対象 者 : 敵()) 追撃を与える(者, {95, "チャージ-赤"});
     }}},
    {"ステージ6-ビッグバン", 全員を爆撃({104, "大爆発-赤"})},
    {"ステージ6-ハルマゲドン", {ハルマゲドン}},
    {"ステージ6-影堕とし", {影堕とし}},

    // The generator never offers these.
    {"ステージ6-ライアーゲーム", {[](const 技& s) { 信用を奪う(s.量, {101, "十字2-紫"}); }}},
    {"ステージ6-サンダーストーム",
     {サンダーストーム,
      {"レアリティがアンコモン以下の\n敵全てに{ダメージ}ダメージを与える",
       "Deal {ダメージ} damage to all\ncommon and uncommon enemies."}}},
    {"ステージ6-サンダーブレード", ランダムに攻撃({32, "ボルト-黄"})},
    {"ステージ6-死の宣告", {[](const 技&) {}, 一列を攻撃({}).文}},
    {"徴税", {徴税}},
};

}  // namespace
}  // namespace game
