#pragma once

#include "engine/widgets.h"
#include "tools/autoplay/greedy/view.h"

namespace autoplay::greedy {

struct Move {
  enum class Kind : std::uint8_t { endTurn, play, swap };

  Kind kind = Kind::endTurn;
  int slot = 0;
  int row = 0;
};

/// What the board promises for this turn and the later ones, in points of power.
float score(const Board& board);
/// The first move of the best few that the cards in the hand allow.
Move chooseMove(const Board& board);
/// What it is worth to hold that card, as against a new one.
float worthInHand(const Card& card, const Situation& situation);
/// The control to click on that panel; none when it has nothing within reach.
engine::Ref<engine::Control> chooseOnPanel(engine::Object panel);

}  // namespace autoplay::greedy
