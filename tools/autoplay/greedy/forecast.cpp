// What happens between the end of the turn and the clash: the items, the boss's skill and the enemies' abilities.
// Items and the boss's card are read from their Japanese texts, whose wording is regular.

#include <bit>
#include <cmath>

#include "tools/autoplay/greedy/knowledge.h"
#include "スクリプト/共通.h"

namespace autoplay::greedy {

namespace {

using game::含む;
using Kind = Blow::Kind;
using Pick = Blow::Pick;

// The largest value there is, so a verb that is missing sorts behind those that are found.
constexpr std::size_t nowhere = std::string_view::npos;

/// Each clause of a text ends in one of these.
constexpr std::pair<std::string_view, Kind> verbs[]{{"ダメージを与え", Kind::damage},
                                                    {"パワーを与え", Kind::buff},
                                                    {"パワーと追撃", Kind::buff},
                                                    {"ダウンさせる", Kind::down},
                                                    {"半分にする", Kind::halve},
                                                    {"2倍にする", Kind::twice},
                                                    {"ダメージを敵にランダムに振り分ける", Kind::damage}};

// Bit 0 stands for the first row: a clause naming rows 1 and 3 gives 0b101. A clause that names
// none means every row, hence all bits set.
unsigned rowsNamedIn(std::string_view clause) {
  unsigned rows = 0;
  for (int row = 0; row < rowCount; ++row) {
    if (含む(clause, std::to_string(row + 1) + "列目")) rows |= 1U << static_cast<unsigned>(row);
  }
  return rows == 0 ? ~0U : rows;
}

Blow readClause(std::string_view clause, Kind kind, Fruits fruit) {
  Blow blow{
      .kind = kind, .amount = lastNumber(clause), .perFruit = 含む(clause, "果物の数"), .rows = rowsNamedIn(clause)};
  if (含む(clause, "パワーの高い")) blow.pick = Pick::strongest;
  if (含む(clause, "低い")) blow.pick = Pick::weakest;
  if (含む(clause, "最後にプレイ")) blow.pick = Pick::lastPlayed;
  if (含む(clause, "奇数")) blow.parity = 1;
  if (含む(clause, "偶数")) blow.parity = 0;
  // Kept just for clauses about holding a fruit or not, because singlesOut lets a fruit that is
  // set decide alone and then ignores the types.
  if (含む(clause, "を持つ") || 含む(clause, "を持たない")) blow.fruit = fruit;
  for (const char* type : game::タイプの種類) {
    // With "いる場合" the type is a condition for the blow and not its target, so it must not narrow
    // the rows.
    if (含む(clause, type) && !含む(clause, "いる場合")) blow.types.emplace_back(type);
  }
  blow.inverted = 含む(clause, "を持たない") || 含む(clause, "以外");
  if (含む(clause, "振り分ける")) {
    // Scattered damage is modelled as a sure hit on every row of a little more than the even
    // share: with five rows, 10 becomes 2.6 each.
    blow.amount *= 1.3F / rowCount;
  } else if (含む(clause, "ランダムな")) {
    const std::size_t count = clause.find("体");
    // The number before "体" is how many are hit, or one if none is given: 2 out of five rows is
    // 0.4. The cap matters because atTheClash takes a chance of exactly 1 as certain.
    blow.chance = std::min(1.0F, (count == nowhere ? 1 : lastNumber(clause.substr(0, count))) / rowCount);
  }
  return blow;
}

/// Calls `take` with each clause and its kind.
void forEachClause(std::string_view text, const std::function<void(std::string_view, Kind)>& take) {
  for (;;) {
    const auto& [verb, kind] =
        *std::ranges::min_element(verbs, {}, [&](const auto& entry) { return text.find(entry.first); });
    if (text.find(verb) == nowhere) return;
    const std::size_t end = text.find(verb) + verb.size();
    // The clause keeps its verb, since readClause looks for "振り分ける", which is part of one. Cutting
    // behind the verb also shortens the text each time, so the loop ends.
    take(text.substr(0, end), kind);
    text.remove_prefix(end);
  }
}

using Powers = std::array<float, rowCount>;

/// Both sides' powers. An ally's may go below 0: that is how much more it would have needed.
struct Sides {
  Powers allies;
  Powers enemies;
};

// Judges the ally as it stands on the board, not as earlier blows have left it. Parity must fit
// first; then a fruit decides, or else the types. With neither set, every ally qualifies.
bool singlesOut(const Blow& blow, const Ally& ally) {
  if (blow.parity >= 0 && std::fmod(std::round(ally.power), 2.0F) != static_cast<float>(blow.parity)) return false;
  if (blow.fruit != 0) return ((ally.fruits & blow.fruit) != 0) != blow.inverted;
  return blow.types.empty() || (std::ranges::count(blow.types, ally.type) > 0) != blow.inverted;
}

// Ties for the strongest are all picked. For the weakest, powers of 0 or less are no rivals: among
// 0, 3 and 5 the 3 is picked. The 0 passes too, and strike then drops it if it is an enemy's.
bool isPicked(const Blow& blow, const Powers& powers, int row, int lastRow) {
  switch (blow.pick) {
    case Pick::all: return true;
    case Pick::lastPlayed: return row == lastRow;
    case Pick::strongest: return powers.at(row) == std::ranges::max(powers);
    case Pick::weakest:
      return std::ranges::none_of(powers, [&](float other) { return other > 0 && other < powers.at(row); });
  }
  return false;
}

void strike(const Blow& blow, const Board& board, Sides& sides) {
  Powers& powers = blow.onEnemies ? sides.enemies : sides.allies;
  // Picks go by the powers before the blow. With 8 and 6 and 5 damage to the strongest, the 8
  // falls to 3, and the 6 would otherwise be hit as well.
  const Powers before = powers;
  for (int row = 0; row < rowCount; ++row) {
    const Ally& ally = board.allies.at(row);
    if ((blow.rows >> static_cast<unsigned>(row) & 1U) == 0 || !isPicked(blow, before, row, board.lastRow)) continue;
    if (blow.onEnemies ? before.at(row) <= 0 : !singlesOut(blow, ally)) continue;
    // A shield stops damage alone; the other kinds still work.
    if (blow.onEnemies && blow.kind == Kind::damage && board.enemies.at(row).shielded) continue;
    float& power = powers.at(row);
    switch (blow.kind) {
      case Kind::damage:
        power -= blow.amount * static_cast<float>(blow.perFruit ? std::popcount(ally.fruits) : 1);
        break;
      // A row already at 0 or below is not brought back by a gift.
      case Kind::buff: power += power > 0 ? blow.amount : 0; break;
      case Kind::down: power = 0; break;
      case Kind::halve: power = std::ceil(power / 2); break;
      case Kind::twice: power *= 2; break;
    }
  }
}

void useAbility(const Board& board, int row, bool unlucky, Sides& sides) {
  const Enemy& enemy = board.enemies.at(row);
  const Ally& ally = board.allies.at(row);
  // Checks the power left after the blows and the rows before this one, so an enemy beaten by then
  // does nothing.
  if (enemy.ability.empty() || sides.enemies.at(row) <= 0) return;
  const std::string_view name = enemy.ability;
  const bool hasFruit = (ally.fruits & enemy.fruit) != 0;
  // An empty row counts as lacking the type, so abilities that punish a missing type strike there
  // too.
  const bool hasType = ally && ally.type == enemy.type;

  if ((name == "食いしん坊" || name == "悪漢デブ") && hasFruit) sides.enemies.at(row) += enemy.buff;
  if (name == "ヘンゲトカゲ" && hasType) sides.enemies.at(row) -= enemy.damage;
  if (name == "ピンクインプ" && !hasType) sides.allies.at(row) -= enemy.damage;
  if (name == "若ハゲタカ" && hasFruit) sides.allies.at(row) = 0;
  if (name == "料理の鉄人" && hasFruit)
    strike({.kind = Kind::buff, .onEnemies = true, .amount = enemy.buff}, board, sides);
  if (name == "スシ王子") strike({Kind::buff, Pick::strongest, true, enemy.buff}, board, sides);
  if (name == "ボンバマン" || (name == "火だるま" && !hasType) || (name == "クソボー" && unlucky)) {
    strike({.amount = enemy.damage}, board, sides);
  }
}

/// `unlucky` lets whatever strikes at random strike every row.
Sides atTheClash(const Board& board, bool unlucky) {
  Sides sides{};
  for (int row = 0; row < rowCount; ++row) {
    sides.allies.at(row) = board.allies.at(row).power;
    sides.enemies.at(row) = board.enemies.at(row).power;
  }
  // Blows come before abilities, and abilities run from the first row on; a change of order alters
  // who is still standing to act.
  for (const Blow& blow : board.situation->blows) {
    if (unlucky || blow.chance == 1) strike(blow, board, sides);
  }
  for (int row = 0; row < rowCount; ++row) useAbility(board, row, unlucky, sides);
  return sides;
}

}  // namespace

void readBossSkill(const std::string& text, Fruits fruit, std::vector<Blow>& blows) {
  const std::string line = game::置換(text, "\n", "");
  if (含む(line, "効果無効")) return;
  const std::size_t current = line.find("（現在");
  forEachClause(line, [&](std::string_view clause, Kind kind) {
    Blow blow = readClause(clause, kind, fruit);
    // The boss speaks from its own side: its "仲間" are the enemies. Gifts to the allies are not counted on.
    blow.onEnemies = 含む(clause, "仲間") && !含む(clause, "敵");
    if (!blow.onEnemies && kind == Kind::buff) return;
    // The bracket at the end states the present value, which replaces the one in the clause:
    // "（現在12ダメージ）" gives 12.
    if (current != nowhere && line.ends_with("ダメージ）")) blow.amount = lastNumber(line);
    if (current != nowhere && line.ends_with("体）")) blow.chance = lastNumber(line) / rowCount;
    blows.push_back(std::move(blow));
  });
}

void readItem(const std::string& text, std::vector<Blow>& blows) {
  const std::string line = game::置換(text, "\n", "");
  // One such word anywhere drops the whole item, as its effect cannot be counted on.
  const bool uncertain = std::ranges::any_of(std::array{"なら", "ランダム", "~", "果物", "負けている", "控え"},
                                             [&](const char* word) { return 含む(line, word); });
  if (!line.starts_with("ターン終了時") || uncertain) return;
  // What follows "ターン開始時" belongs to the start of a turn and is cut off. If it is absent, find
  // gives npos and the whole line is read.
  forEachClause(std::string_view(line).substr(0, line.find("ターン開始時")), [&](std::string_view clause, Kind kind) {
    blows.push_back(readClause(clause, kind, 0));
    // An item speaks from the player's side, so here "敵" does mean the enemies, unlike in the
    // boss's text.
    blows.back().onEnemies = 含む(clause, "敵");
  });
}

std::array<Margin, rowCount> forecast(const Board& board) {
  float chance = 0;
  for (const Blow& blow : board.situation->blows) {
    // The greatest single chance stands for all of them: 0.2 and 0.4 count as 0.4.
    if (blow.chance < 1) chance = std::max(chance, blow.chance);
  }
  if (std::ranges::count(board.enemies, "クソボー", &Enemy::ability) > 0) chance = std::max(chance, 1.0F / rowCount);

  const Sides likely = atTheClash(board, false);
  const Sides worst = chance > 0 ? atTheClash(board, true) : likely;
  const auto margin = [](const Sides& sides, int row) {
    const float ally = sides.allies.at(row);
    // A row whose enemy is gone counts as won by at least 1, even with no ally on it. Otherwise 5
    // against 5 gives 0, which is a loss.
    return sides.enemies.at(row) > 0 ? ally - sides.enemies.at(row) : std::max(1.0F, ally);
  };
  std::array<Margin, rowCount> margins;
  for (int row = 0; row < rowCount; ++row) {
    const bool hopeless = board.enemies.at(row).ability == "チミドローン" && likely.enemies.at(row) > 0;
    // The minimum is needed because a random blow may also hurt the enemies and make the second
    // run the better one.
    margins.at(row) = {margin(likely, row), std::min(margin(likely, row), margin(worst, row)), chance, hopeless};
  }
  return margins;
}

}  // namespace autoplay::greedy
