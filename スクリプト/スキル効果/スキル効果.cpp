#include "スクリプト/スキル効果/スキル効果.h"

#include "engine/content.h"
#include "スクリプト/スキルの処理.h"

namespace game {

namespace {

/// "amount" for the first number, "amount2" for the second, and so on.
std::string 欄(std::string_view 語, int 番号) {
  return 番号 == 1 ? std::string(語) : std::string(語) + std::to_string(番号);
}

constexpr int 量の数 = 4;  // the most numbers that an entry states

}  // namespace

int 発動::量(int 番号) const {
  if (項目 == nullptr) return 0;
  const int 値 = (*項目)[欄("amount", 番号)].asInt();
  const std::string& 加わるもの = (*項目)[欄("bonus", 番号)].asString();
  // A skill that was forgotten in mid-activation has no bonuses of its own any more.
  const int ダメージの追加 = 和(状態::_追加スキルダメージ, スキル ? スキル->_このスキルの追加ダメージ : 0);
  const int バフの追加 = 和(状態::_追加スキルバフ, スキル ? スキル->_このスキルの追加パワー : 0);
  if (加わるもの == "damage") return 和(値, ダメージの追加);
  if (加わるもの == "bolt") return 和(和(値, ダメージの追加), 状態::_追加ボルトダメージ);
  if (加わるもの == "power") return 和(値, バフの追加);
  return 値;
}

float 発動::割合() const { return 項目 == nullptr ? 0 : (*項目)["amount"].asFloat() / 100; }

Words 発動::項目の文(std::string_view 欄) const { return 項目 == nullptr ? Words{} : (*項目)[欄].asWords(); }

発動 発動の中身(Ref<スキルの処理> スキル, std::string_view 名前) { return {スキル, &engine::content("スキル", 名前)}; }

int 発動::対象列() const { return スキル ? スキル->_このターンの対象列 : 0; }

Ref<スキルの処理> 発動::次のスキル() const {
  if (物().parent() != 盤面._スキルスロット || 物().siblingIndex() >= 4) return {};
  return 盤面._スキルスロット.child(物().siblingIndex() + 1).get<スキルの処理>();
}

engine::Tween 発動::パンチ() const {
  // The slot stands against the screen's left edge: a skill grows from there, so that none of it leaves the screen.
  const engine::Vec2 leftEdge{-物().size().x / 2, 0};
  return punchScale(物(), スキルの処理::_拡大率, leftEdge, スキルの処理::_tween時間, スキルの処理::_振動数);
}

namespace {

Routine 最後まで続ける(Routine (*技)(発動), 発動 s, Action 終了) {
  co_await 技(s);
  終了();
}

}  // namespace

スキルの手順 連続技(Routine (*技)(発動)) {
  return [技](発動 s, 手順& 順) {
    // Not on the skill's own object: the end must come even if the skill is forgotten meanwhile.
    順.実行([=, 終了 = 順.終了を引き取る()] { startRoutine(盤面._ゲームマネジャー, 最後まで続ける(技, s, 終了)); });
  };
}

スキルの文 今の数で() {
  return [](発動 s) { return s.項目の文(); };
}

Words スキルの文::書く(発動 s) const {
  Words 文 = 置換(雛形_(s), "{量}", std::to_string(s.量()));
  for (int 番号 = 2; 番号 <= 量の数; ++番号)
    文 = 置換(std::move(文), 欄("{量", 番号) + "}", std::to_string(s.量(番号)));
  文 = 置換(std::move(文), "{列}", std::to_string(s.対象列()));
  文 = 置換(std::move(文), "{th}", 序数の語尾(s.対象列()));
  return 置換(std::move(文), "{発動数}", std::to_string(状態::_このターン発動したスキル数));
}

}  // namespace game
