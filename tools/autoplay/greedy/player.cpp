/*
 * Turns one look at the game into one gesture and a line of text about it. An open panel is
 * answered first; otherwise the situation is read, the board is built on it, and the chosen move
 * goes out through the harness. The board keeps a pointer to the situation, so the situation must
 * outlive it.
 */
#include <fmt/format.h>

#include "tools/autoplay/greedy/plan.h"
#include "tools/autoplay/players.h"
#include "tools/harness/gestures.h"
#include "tools/harness/program.h"

namespace autoplay {

namespace {

using namespace greedy;

std::string describe(const Board& board) {
  std::string rows;
  for (int row = 0; row < rowCount; ++row)
    rows += fmt::format(" {}:{}", board.allies.at(row).power, board.enemies.at(row).power);
  return rows;
}

std::string answer(engine::Object panel) {
  const auto control = chooseOnPanel(panel);
  if (!control) harness::fail("the panel \"{}\" has no button within reach", panel.name());
  // Worded before the click, while the control and the panel are still as they were found.
  std::string done = fmt::format("press {} on {}", control->bindings.front().handler(), panel.name());
  harness::click(control);
  return done;
}

}  // namespace

std::string moveSensibly() {
  if (const engine::Object panel = harness::topPanel()) return answer(panel);

  const Situation situation = lookAtSituation();
  const Board board = lookAtBoard(situation);
  const Move move = chooseMove(board);
  const Card& card = board.hand.at(move.slot);
  // Put into words first: the names are gone once the game moves on.
  const std::string what = fmt::format("({} {}) at{}", card.name, card.power, describe(board));
  switch (move.kind) {
    case Move::Kind::play:
      // Moves count from 0 and gestures from 1: slot 0 on row 4 is played as 1 5.
      harness::play(move.slot + 1, move.row + 1);
      return fmt::format("play {} {} {}", move.slot + 1, move.row + 1, what);
    case Move::Kind::swap: harness::swap(move.slot + 1); return fmt::format("swap {} {}", move.slot + 1, what);
    case Move::Kind::endTurn: break;
  }
  harness::endTurn();
  return "end-turn at" + describe(board);
}

}  // namespace autoplay
