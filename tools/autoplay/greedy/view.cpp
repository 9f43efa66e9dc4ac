/*
 * Copies the live game into the small structs that the planner tries its moves on. The situation
 * is read first, because the estimate for each card in hand needs it, and the board then points to
 * it instead of copying it. The game counts rows from 1 and the arrays here from 0, hence the
 * shifts by one. Names are views, so they last no longer than the strings behind them.
 */
#include "tools/autoplay/greedy/view.h"
#include "engine/content.h"

#include <cstdlib>

#include "tools/autoplay/greedy/knowledge.h"
#include "スクリプト/アイテムの処理.h"
#include "スクリプト/カードの交代.h"
#include "スクリプト/カードの処理.h"
#include "スクリプト/カードプレイ時の処理.h"
#include "スクリプト/カードリスト.h"
#include "スクリプト/スキルの処理.h"
#include "スクリプト/プレイモード.h"
#include "スクリプト/ボススキルの処理.h"
#include "スクリプト/メニュー/メニューマネジャー.h"
#include "スクリプト/対象.h"
#include "スクリプト/敵の処理.h"

namespace autoplay::greedy {

namespace {

using engine::Object;
using game::状態;
using game::盤面;
using Items = game::アイテムの処理;

constexpr const char* digits = "0123456789";

Fruits fruitOf(std::string_view name) {
  // The bit is the place of the name in the game's list: the third kind gives 1 << 2, or 4. A name
  // that is not in the list gives 0, which adds nothing to a set.
  const auto kind = std::ranges::find(game::果物の種類, name);
  return kind == game::果物の種類.end() ? 0 : 1U << static_cast<unsigned>(kind - game::果物の種類.begin());
}

Fruits fruitsOf(const std::vector<std::string>& names) {
  Fruits fruits = 0;
  for (const std::string& name : names) fruits |= fruitOf(name);
  return fruits;
}

Enemy lookAtEnemy(const game::敵の処理& enemy) {
  // Either gem cancels only its own sort of ability. A warded enemy gets an empty ability name,
  // just like one with no effect, while its other fields are still filled in.
  const bool warded =
      (enemy._戦闘前効果あり && Items::_封印のジェム > 0) || (enemy._不意打ち && Items::_集中のジェム > 0);
  return {.power = static_cast<float>(enemy._敵のパワー),
          .ability = enemy._効果あり && !warded ? enemy.name() : std::string_view(),
          .damage = static_cast<float>(enemy.ダメージ()),
          .buff = static_cast<float>(enemy.バフ()),
          .fruit = fruitOf(enemy._ランダムな果物),
          .type = enemy._ランダムなタイプ,
          .lifeAtStake = enemy.勝った時に奪うライフ(),
          .shielded = enemy._プロテクション && Items::_魔除けのジェム < 1,
          .dragsDown = enemy.道連れにする(),
          .intimidates = enemy.威圧する()};
}

Skill lookAtSkill(const game::スキルの処理& skill) {
  Skill seen{.worth = worthOfFiring(skill.name())};
  for (const int row : game::全列) {
    // Lit lamps keep the 0 that the array starts with, so only the fruits still missing are
    // listed.
    if (!skill._ランプ[row].active()) seen.wanted.at(row - 1) = fruitOf(skill._発動アイコン[row]->spriteName());
  }
  return seen;
}

/// What experience tells: the mean of the card list, by how often each rarity turns up.
float usualPower() {
  const game::割合リスト& odds = game::カードリスト::_現在のカード割合リスト;
  double mean = 0;
  for (int rarity = 0; const int share : odds.個数) {
    const std::vector<Object>& pool = game::カードリスト::プール(rarity++);
    // Each pool adds its mean power times its share: powers 4 and 6 with a share of 3 add 15. An
    // empty pool adds nothing, and its size is never divided by.
    for (const Object card : pool) mean += 1.0 * share * game::カードのパワー(card) / static_cast<double>(pool.size());
  }
  return static_cast<float>(mean / static_cast<double>(odds.長さ()));
}

}  // namespace

float firstNumber(std::string_view text) {
  const std::size_t start = text.find_first_of(digits);
  // The copy gives strtof the terminator that a view lacks. Reading stops at the first character
  // that cannot belong to a number, so "gain 12 coins" gives 12. A sign before the digit is not
  // read.
  return start == std::string_view::npos ? 0 : std::strtof(std::string(text.substr(start, 10)).c_str(), nullptr);
}

float lastNumber(std::string_view text) {
  const std::size_t last = text.find_last_of(digits);
  // Steps back from the last digit to the character before its run of digits, then reads forward:
  // "draw 2, gain 15" gives 15. If the text starts with that run, the search gives npos, and
  // adding 1 wraps to 0, the start of the text.
  return last == std::string_view::npos ? 0 : firstNumber(text.substr(text.find_last_not_of(digits, last) + 1));
}

Card lookAtCard(Object card, const Situation& situation) {
  const std::string text = game::テキスト(card, "テキスト（効果）")->words().ja;
  Card seen{.name = card.name(),
            .type = card.tag(),
            .power = static_cast<float>(game::カードのパワー(card)),
            .amount = lastNumber(text),
            .cost = game::カードプレイ時の処理::費用(card),
            .fruits = fruitsOf(game::見えている果物(card)),
            .wild = game::万能のカード(card),
            .playable = !game::敵の処理::使用不可(card.tag()),
            .swappable = game::カードの交代::手放せる(card)};
  // Has to come last, since the estimate is handed the card with the fields set above.
  seen.promise = usualWorthOfEffect(seen, situation);
  return seen;
}

Situation lookAtSituation() {
  // The last stage has three turns.
  const int lastStage = game::今のモード().最後のステージ;
  const int turnsInRun = lastStage == 6 ? 28 : lastStage * 5;
  // With 28 turns in the run, turn 3 of stage 2 leaves 28 - 5 - 3 = 20 after it.
  const int turnsLeft = turnsInRun - (状態::_ステージ番号 - 1) * 5 - 状態::_ターン数;
  // Allies no longer count as staying from turn 5 of a stage on, nor on the last turn of the run.
  Situation situation{.life = 状態::_ライフポイント,
                      .trust = 状態::_信用ポイント,
                      .turnsLeft = turnsLeft,
                      .alliesStay = 状態::_ターン数 < 5 && turnsLeft > 0,
                      .swapCost = game::カードの交代::費用(),
                      .usualPower = usualPower()};
  for (const Object item : 盤面._アイテムスロット.children()) {
    const Object card = 盤面._アイテム情報一覧.find(item.name());
    readItem(game::テキスト(card, "テキスト（アイテム効果）")->words().ja, situation.blows);
  }
  const auto boss = 盤面._ボススキル.child(0).get<game::ボススキルの処理>();
  // Boss and items add to the same list of blows. A boss skill disabled for this turn adds none.
  if (boss && !状態::_このターンのボススキル無効) {
    const Fruits fruit = boss->_果物 ? fruitOf(boss->_果物->spriteName()) : 0;
    readBossSkill(boss->_スキル効果テキスト->words().ja, fruit, situation.blows);
  }
  return situation;
}

Board lookAtBoard(const Situation& situation) {
  Board board{.situation = &situation,
              .coins = 状態::_所持コイン,
              .cardsPlayed = 状態::_このターンプレイしたカード数,
              .lastRow = game::何列目(盤面._味方配置場所, 状態::_最後にプレイした列) - 1};
  // Whatever a row lacks keeps its default, a card without a name or a fighter with power 0, and
  // so tests as false.
  for (const int row : game::全列) {
    if (const auto card = game::控え(row)) board.hand.at(row - 1) = lookAtCard(card.物(), situation);
    if (const auto ally = game::味方(row)) {
      board.allies.at(row - 1) = {static_cast<float>(ally.パワー()), ally.タイプ(), fruitsOf(ally.果物())};
    }
    if (const auto enemy = game::敵(row).敵の中身()) board.enemies.at(row - 1) = lookAtEnemy(*enemy);
    if (const auto skill = 盤面._スキルスロット.child(row - 1).get<game::スキルの処理>()) {
      board.skills.at(row - 1) = lookAtSkill(*skill);
    }
  }
  return board;
}

}  // namespace autoplay::greedy
