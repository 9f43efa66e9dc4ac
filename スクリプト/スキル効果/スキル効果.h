#pragma once

// What the skills are written with. A row gives the base amount, the effect and, where it shows live numbers, the text:
//
//   {"Aコモン-鷹の息吹", {バフ(1), [](発動 s) { 味方().強化(s.量(), {効果音::魔法の突風, "魔法-ピンク"}); },
//                         {"場の味方全てに{量}パワーを与える", "Give {量} power to all allies on the field."}}},
//
// A fixed number that the content entry's text states is the entry's "amount", and the row reads it as s.量(). A
// fixed second number that the row's text states as {量2} is the entry's "amount2", read as s.量2().
//
// The opening punch, a charge skill's countdown and the end of the activation are not the effect's to add.

#include <concepts>

#include "スクリプト/効果表.h"
#include "スクリプト/対象.h"
#include "スクリプト/手順.h"

namespace game {

class スキルの処理;

/// A base amount, and which bonuses are added to it.
struct 基本量 {
  enum class 種類 : std::uint8_t { 固定, ダメージ, ボルト, バフ };

  種類 種 = 種類::固定;
  int 値 = 0;
};

constexpr 基本量 ダメージ(int 値) { return {基本量::種類::ダメージ, 値}; }
constexpr 基本量 ボルト(int 値) { return {基本量::種類::ボルト, 値}; }
constexpr 基本量 バフ(int 値) { return {基本量::種類::バフ, 値}; }

/// A skill as its effect and its text see it. A small value: steps capture a copy.
struct 発動 {
  /// The row's amount with the bonuses of this moment.
  int 量() const { return 量(基本); }
  int 量(基本量 別の量) const;
  /// The content entry's fixed second number, never raised by bonuses.
  int 量2() const { return 第二の量; }
  /// The target of a skill whose target changes every turn.
  int 対象列() const;
  Object 物() const { return スキル.object(); }
  /// The skill after this one in the slot, if any.
  Ref<スキルの処理> 次のスキル() const;
  /// The opening punch, for the skills that repeat it.
  engine::Tween パンチ() const;

  Ref<スキルの処理> スキル;
  基本量 基本;
  int 第二の量 = 0;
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

/// A live text. In it {量} is the amount, {量2} the second one unless the row gives its own, {列} the target row, {th}
/// that row's English ending and {発動数} the number of skills fired this turn. A function can fill in more before
/// these are.
class スキルの文 {
 public:
  スキルの文() = default;
  スキルの文(const char* ja, const char* en);
  /// With a second amount, {量2}.
  スキルの文(const char* ja, const char* en, 基本量 量2);
  template <std::invocable<発動> 関数>
  スキルの文(関数 文) : 雛形_(std::move(文)) {}

  explicit operator bool() const { return static_cast<bool>(雛形_); }
  Words 書く(発動 s) const;

 private:
  std::function<Words(発動)> 雛形_;
};

struct スキル効果 {
  基本量 量;
  スキルの手順 効果;
  スキルの文 文;  // without one, the text of the content entry stays
};

/// The row's base amount. A row that leaves it fixed at 0 takes the content entry's "amount", which the entry's own
/// text shows as {量}: such a number is never raised by bonuses.
基本量 基本の量(const スキル効果& 行, std::string_view 名前);

/// The skill as its row sees it: a row's base amount and the entry's second number.
発動 発動の中身(Ref<スキルの処理> スキル, const スキル効果* 行, std::string_view 名前);

}  // namespace game
