#pragma once

// What a player knows after a few runs. Everything is valued in points of power.

#include "tools/autoplay/greedy/view.h"

namespace autoplay::greedy {

// worth.cpp
float worthOfLife(const Situation& situation);
float worthOfTrust(const Situation& situation);
/// Of one activation, by its rarity and its reputation.
float worthOfFiring(std::string_view skill);
/// Of having it for the rest of the run. Rarities count from 0.
float worthOfSkill(float firing, const Situation& situation);
float worthOfSkillOfRarity(int rarity, const Situation& situation);
float worthOfItem(std::string_view item, const Situation& situation);
float worthOfItemOfRarity(int rarity, const Situation& situation);

// card_effects.cpp
/// What the card, just played on that row, does or is likely to do.
void applyEffect(const Card& card, int row, Board& board);
/// What its effect adds to a card's power while it waits in the hand. A lasting gain loses little by waiting.
float usualWorthOfEffect(const Card& card, const Situation& situation);

// forecast.cpp
void readBossSkill(const std::string& text, Fruits fruit, std::vector<Blow>& blows);
void readItem(const std::string& text, std::vector<Blow>& blows);

/// By how much a row would be won if the turn ended now; a tie is lost.
struct Margin {
  float likely = 0;
  float atWorst = 0;
  float chanceOfWorst = 0;
  bool hopeless = false;  // no power helps
};
std::array<Margin, rowCount> forecast(const Board& board);

}  // namespace autoplay::greedy
