#include "スクリプト/スキル効果/スキル効果.h"

#include "engine/content.h"
#include "スクリプト/スキルの処理.h"

namespace game {

int 発動::量(基本量 別の量) const {
  // A skill that was forgotten in mid-activation has no bonuses of its own any more.
  const int ダメージの追加 = 和(状態::_追加スキルダメージ, スキル ? スキル->_このスキルの追加ダメージ : 0);
  const int バフの追加 = 和(状態::_追加スキルバフ, スキル ? スキル->_このスキルの追加パワー : 0);
  switch (別の量.種) {
    case 基本量::種類::固定: break;
    case 基本量::種類::ダメージ: return 和(別の量.値, ダメージの追加);
    case 基本量::種類::ボルト: return 和(和(別の量.値, ダメージの追加), 状態::_追加ボルトダメージ);
    case 基本量::種類::バフ: return 和(別の量.値, バフの追加);
  }
  return 別の量.値;
}

基本量 基本の量(const スキル効果& 行, std::string_view 名前) {
  if (行.量.種 != 基本量::種類::固定 || 行.量.値 != 0) return 行.量;
  return {基本量::種類::固定, engine::content("スキル", 名前)["amount"].asInt()};
}

発動 発動の中身(Ref<スキルの処理> スキル, const スキル効果* 行, std::string_view 名前) {
  if (行 == nullptr) return {スキル, {}};
  return {スキル, 基本の量(*行, 名前), engine::content("スキル", 名前)["amount2"].asInt()};
}

int 発動::対象列() const { return スキル ? スキル->_このターンの対象列 : 0; }

Ref<スキルの処理> 発動::次のスキル() const {
  if (物().parent() != 盤面._スキルスロット || 物().siblingIndex() >= 4) return {};
  return 盤面._スキルスロット.child(物().siblingIndex() + 1).get<スキルの処理>();
}

engine::Tween 発動::パンチ() const {
  return punchScale(物(), スキルの処理::_拡大率, スキルの処理::_tween時間, スキルの処理::_振動数);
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

スキルの文::スキルの文(const char* ja, const char* en) : 雛形_([ja, en](発動) { return Words{ja, en}; }) {}

スキルの文::スキルの文(const char* ja, const char* en, 基本量 量2)
    : 雛形_([=](発動 s) { return 置換(Words{ja, en}, "{量2}", std::to_string(s.量(量2))); }) {}

Words スキルの文::書く(発動 s) const {
  Words 文 = 置換(雛形_(s), "{量}", std::to_string(s.量()));
  文 = 置換(std::move(文), "{量2}", std::to_string(s.量2()));
  文 = 置換(std::move(文), "{列}", std::to_string(s.対象列()));
  文 = 置換(std::move(文), "{th}", 序数の語尾(s.対象列()));
  return 置換(std::move(文), "{発動数}", std::to_string(状態::_このターン発動したスキル数));
}

}  // namespace game
