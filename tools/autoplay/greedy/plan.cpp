// The scoring function, and a short search over the cards that are in the hand.

#include "tools/autoplay/greedy/plan.h"

#include <bit>
#include <cmath>

#include "tools/autoplay/greedy/knowledge.h"

namespace autoplay::greedy {

namespace {

constexpr int movesAhead = 3;
constexpr std::size_t linesKept = 8;
/// Some sets of skills pay for every card that is played, and then a turn could go on for ever.
constexpr int mostCardsInTurn = 80;

// What a point of power is worth where it does not decide this turn's battle.
constexpr float worthLeftOver = 0.9F;
constexpr float worthHeld = 0.6F;
/// A fruit more on a row or a card lets more cards stack, and lights more lamps.
constexpr float worthOfFruit = 1.2F;
/// The share of a skill's worth that is earned with that many lamps lit.
constexpr std::array<float, rowCount + 1> shareByLamps{0, 0.08F, 0.18F, 0.32F, 0.55F, 1};

float skillProgress(const Board& board) {
  float worth = 0;
  for (const Skill& skill : board.skills) worth += skill.worth * shareByLamps.at(std::ranges::count(skill.wanted, 0U));
  return worth;
}

/// What lasts beyond this battle, the coins aside.
float assets(const Board& board, const std::array<Margin, rowCount>& margins) {
  const Situation& situation = *board.situation;
  float worth = board.gains + board.trustGained * worthOfTrust(situation) + skillProgress(board);
  for (int row = 0; row < rowCount; ++row) {
    const Enemy& enemy = board.enemies.at(row);
    const Margin& margin = margins.at(row);
    const bool stays = situation.alliesStay && !margin.hopeless && !(enemy && enemy.dragsDown);
    if (stays) worth += worthLeftOver * std::max(0.0F, margin.likely);
    worth += worthOfFruit * static_cast<float>(std::popcount(board.allies.at(row).fruits));
    worth += worthInHand(board.hand.at(row), situation);
  }
  return worth;
}

/// Power that a row still lacks, and the life that hangs on it.
struct Need {
  float power = 0;
  float life = 0;
};

/// The cheapest life first.
std::vector<Need> needsOf(const Board& board, const std::array<Margin, rowCount>& margins) {
  std::vector<Need> needs;
  for (int row = 0; row < rowCount; ++row) {
    const Margin& margin = margins.at(row);
    const auto life = static_cast<float>(board.enemies.at(row).lifeAtStake);
    if (life == 0) continue;
    const float lacking = std::max(0.0F, 1 - margin.likely);
    const float more = std::max(0.0F, 1 - margin.atWorst) - lacking;
    if (margin.hopeless) {
      needs.push_back({1e6, life});
    } else {
      const float risk = more > 0 ? margin.chanceOfWorst : 0;
      if (lacking > 0) needs.push_back({lacking, life * (1 - risk)});
      if (more > 0) needs.push_back({more, life * risk});
    }
  }
  std::ranges::sort(needs, {}, [](const Need& need) { return need.power / need.life; });
  return needs;
}

/// If the turn ended now.
float scoreAtEnd(const Board& board) {
  const auto margins = forecast(board);
  float score = assets(board, margins) + static_cast<float>(board.coins) * worthOfTrust(*board.situation);
  for (const Need& need : needsOf(board, margins)) score -= need.life * worthOfLife(*board.situation);
  return score;
}

struct Line {
  Board board;
  Move first;
  float score = 0;
};

void extend(const Line& line, std::vector<Line>& longer) {
  const auto add = [&](Move move) {
    Line& next = longer.emplace_back(line);
    move.kind == Move::Kind::play ? next.board.play(move.slot, move.row) : next.board.swap(move.slot);
    if (line.first.kind == Move::Kind::endTurn) next.first = move;
    next.score = score(next.board);
  };
  for (int slot = 0; slot < rowCount; ++slot) {
    if (line.board.canSwap(slot)) add({Move::Kind::swap, slot});
    for (int row = 0; row < rowCount; ++row) {
      if (line.board.canPlay(slot, row)) add({Move::Kind::play, slot, row});
    }
  }
}

}  // namespace

float worthInHand(const Card& card, const Situation& situation) {
  if (!card || situation.turnsLeft == 0) return 0;
  if (card.type == "タマゴ" && situation.turnsLeft > 4)
    return 5 * static_cast<float>(situation.turnsLeft);  // once hatched
  constexpr float usualFruits = 2.8F;
  constexpr float usualPromise = 2;
  const float fruits = card.wild ? usualFruits : static_cast<float>(std::popcount(card.fruits));
  const float saving = (coinsPerPlay - static_cast<float>(card.cost)) * situation.usualPower / coinsPerPlay;
  return worthHeld * (card.power + card.promise + saving - situation.usualPower - usualPromise) +
         worthOfFruit * (fruits - usualFruits);
}

/// If the coins that are left went on ordinary cards: first where life hangs on them, then wherever they do most.
float score(const Board& board) {
  const Situation& situation = *board.situation;
  const auto margins = forecast(board);
  const float perPlay = situation.usualPower + 1;
  const float plays = std::floor(static_cast<float>(board.coins) / coinsPerPlay);
  const float sparePlay =
      std::max(coinsPerPlay * worthOfTrust(situation), situation.alliesStay ? worthLeftOver * perPlay : 0);

  float total = assets(board, margins) + static_cast<float>(board.coins) * sparePlay / coinsPerPlay;
  float playsNeeded = 0;
  for (const Need& need : needsOf(board, margins)) {
    // The last card on a row overshoots, and not every card fits there.
    const float cost = need.power / perPlay + 0.5F;
    playsNeeded += cost;
    const float chance = plays < 1 ? 0 : 1 / (1 + std::exp((playsNeeded - plays) / (0.25F + 0.12F * plays)));
    total -= (1 - chance) * need.life * worthOfLife(situation) + chance * cost * sparePlay;
  }
  return total;
}

Move chooseMove(const Board& board) {
  Move best;
  if (board.cardsPlayed >= mostCardsInTurn) return best;
  float bestScore = scoreAtEnd(board);
  std::vector<Line> lines{{board}};
  for (int depth = 0; depth < movesAhead && !lines.empty(); ++depth) {
    std::vector<Line> longer;
    for (const Line& line : lines) extend(line, longer);
    lines.clear();
    while (lines.size() < linesKept && !longer.empty()) {
      Line& top = *std::ranges::max_element(longer, {}, &Line::score);
      // The same moves in another order are the same line.
      if (lines.empty() || top.score < lines.back().score - 1e-3F) lines.push_back(top);
      top = longer.back();
      longer.pop_back();
    }
    if (!lines.empty() && lines.front().score > bestScore)
      std::tie(best, bestScore) = std::pair(lines.front().first, lines.front().score);
  }
  return best;
}

}  // namespace autoplay::greedy
