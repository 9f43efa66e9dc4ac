#pragma once

// What the skills are written with. Every number that a skill states is in its content entry: "amount" (and
// "amount2", "amount3", …), shown as {量} ({量2}, {量3}, …) and read as s.量() (s.量(2), s.量(3), …). "bonus" (and
// "bonus2", …) names the run's bonuses that raise it: "damage", "bolt" or "power"; without it the number is fixed.
// A row gives the effect and, where the text shows numbers that change during a run, how to write it:
//
//   {"Aコモン-鷹の息吹", {[](発動 s) { 味方().強化(s.量(), {効果音::魔法の突風, "魔法-ピンク"}); }, 今の数で()}},
//
// The opening punch, a charge skill's countdown and the end of the activation are not the effect's to add.

#include <concepts>

#include "engine/value.h"

#include "スクリプト/効果表.h"
#include "スクリプト/対象.h"
#include "スクリプト/手順.h"

namespace game {

class スキルの処理;

/// A skill as its effect and its text see it. A small value: steps capture a copy.
struct 発動 {
  /// The entry's first number, with the bonuses of this moment that it takes.
  int 量() const { return 量(1); }
  /// The entry's number of that place: 1 is its "amount", 2 its "amount2" and so on.
  int 量(int 番号) const;
  /// The first number, which the text states in percent, as a share of one.
  float 割合() const;
  /// The content entry's own text (or another field of words), for a row that builds on it.
  Words 項目の文(std::string_view 欄 = "text") const;
  /// The target of a skill whose target changes every turn.
  int 対象列() const;
  Object 物() const { return スキル.object(); }
  /// The skill after this one in the slot, if any.
  Ref<スキルの処理> 次のスキル() const;
  /// The opening punch, for the skills that repeat it.
  engine::Tween パンチ() const;

  Ref<スキルの処理> スキル;
  const engine::Value* 項目 = nullptr;
};

class スキルの手順 {
 public:
  /// One step after the punch, and the usual pause.
  template <std::invocable<発動> 関数>
  スキルの手順(関数 効果) : 組み立てる([効果](発動 s, 手順& 順) { 順.一手([効果, s] { 効果(s); }); }) {}

  /// Runs before the punch, and adds the steps that follow it.
  template <std::invocable<発動, 手順&> 関数>
  スキルの手順(関数 効果) : 組み立てる(std::move(効果)) {}

  std::function<void(発動, 手順&)> 組み立てる;
};

/// An effect that decides as it goes how long it goes on. The activation ends when the routine does.
スキルの手順 連続技(Routine (*技)(発動));

/// A live text. In it {量}, {量2}, … are the entry's numbers with their bonuses, {列} the target row, {th} that row's
/// English ending and {発動数} the number of skills fired this turn. A function can fill in more before these are.
class スキルの文 {
 public:
  スキルの文() = default;
  template <std::invocable<発動> 関数>
  スキルの文(関数 文) : 雛形_(std::move(文)) {}

  explicit operator bool() const { return static_cast<bool>(雛形_); }
  Words 書く(発動 s) const;

 private:
  std::function<Words(発動)> 雛形_;
};

/// The content entry's text, written anew with the numbers of the moment.
スキルの文 今の数で();

struct スキル効果 {
  スキルの手順 効果;
  スキルの文 文;  // without one, the text of the content entry stays as the translation writes it
};

/// The skill as its row sees it.
発動 発動の中身(Ref<スキルの処理> スキル, std::string_view 名前);

}  // namespace game
