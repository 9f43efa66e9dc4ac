// The rules of a play and a swap, on the player's own picture of the board.

#include "tools/autoplay/greedy/knowledge.h"

namespace autoplay::greedy {

namespace {

void ambush(Board& board, int row) {
  const Enemy& enemy = board.enemies.at(row);
  if (!enemy) return;
  if (enemy.ability == "地雷也") board.allies.at(row).power -= enemy.damage;
  if (enemy.ability == "スナーデン") board.gains -= enemy.damage;
  if (enemy.ability == "小悪魔") board.coins = std::max(0, board.coins - 1);
  if (enemy.ability == "池メン") {
    // Negative damage is a gift; hurtEnemy lets it through shields and skips empty rows.
    for (int other = 0; other < rowCount; ++other) board.hurtEnemy(other, -enemy.buff);
  }
}

}  // namespace

bool Board::canPlay(int slot, int row) const {
  const Card& card = hand.at(slot);
  const Ally& ally = allies.at(row);
  return card && card.playable && card.cost <= coins && (!ally || card.wild || (card.fruits & ally.fruits) != 0);
}

bool Board::canSwap(int slot) const { return hand.at(slot) && hand.at(slot).swappable && situation->swapCost <= coins; }

// The order matters. The slot is emptied first, so gifts to the hand miss this card. The row gets
// its new type and fruits before the skills and the effect look at it. An intimidating enemy stops
// the effect but not the ambush. Rows left without an ally are cleared last, so no type or fruits
// linger. The count rises after the effect, which therefore sees the cards played before this one.
void Board::play(int slot, int row) {
  const Card card = std::exchange(hand.at(slot), {});
  coins -= card.cost;
  Ally& ally = allies.at(row);
  ally = {ally.power + card.power, card.type, card.wild ? ally.fruits : card.fruits};
  for (Skill& skill : skills) skill.wanted.at(row) &= ~ally.fruits;
  if (!enemies.at(row) || !enemies.at(row).intimidates) applyEffect(card, row, *this);
  ambush(*this, row);
  for (Ally& other : allies) {
    if (!other) other = {};
  }
  ++cardsPlayed;
  lastRow = row;
}

void Board::swap(int slot) {
  hand.at(slot) = {};
  coins -= situation->swapCost;
  ++trustGained;
  for (Enemy& enemy : enemies) {
    if (enemy && enemy.ability == "鍋奉行") enemy.power += enemy.buff;
  }
}

// Shields stop harm but not gifts, and power does not fall below 0: 3 hit for 5 leaves 0.
void Board::hurtEnemy(int row, float damage) {
  Enemy& enemy = enemies.at(row);
  if (enemy && (!enemy.shielded || damage < 0)) enemy.power = std::max(0.0F, enemy.power - damage);
}

}  // namespace autoplay::greedy
