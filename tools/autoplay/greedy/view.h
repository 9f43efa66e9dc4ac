#pragma once

// The board as a player sees it, small enough to copy and try moves on. Rows count from 0 here.

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/object.h"

namespace autoplay::greedy {

inline constexpr int rowCount = 5;
inline constexpr float coinsPerPlay = 2;

/// One bit for each kind of fruit.
using Fruits = unsigned;

struct Card {
  explicit operator bool() const { return !name.empty(); }

  std::string_view name;  // empty for a card that has yet to be dealt
  std::string_view type;
  float power = 0;
  float amount = 0;   // the number in its text
  float promise = 0;  // what its effect is usually worth
  int cost = 0;
  Fruits fruits = 0;
  bool wild = false;
  bool playable = true;
  bool swappable = true;
};

struct Ally {
  explicit operator bool() const { return power > 0; }

  float power = 0;
  std::string_view type;
  Fruits fruits = 0;
};

/// With what its popup says.
struct Enemy {
  explicit operator bool() const { return power > 0; }

  float power = 0;
  std::string_view ability;  // its name, if it has an ability in force
  float damage = 0;
  float buff = 0;
  Fruits fruit = 0;
  std::string_view type;
  int lifeAtStake = 0;
  bool shielded = false;
  bool dragsDown = false;
  bool intimidates = false;
};

struct Skill {
  float worth = 0;
  std::array<Fruits, rowCount> wanted{};  // 0 where the lamp is lit
};

/// One thing that the boss's card says it will do.
struct Blow {
  enum class Kind : std::uint8_t { damage, buff, down, halve, twice };
  enum class Pick : std::uint8_t { all, strongest, weakest, lastPlayed };

  Kind kind = Kind::damage;
  Pick pick = Pick::all;
  bool onEnemies = false;
  float amount = 0;
  bool perFruit = false;
  float chance = 1;  // of hitting any one of those that it may hit

  // Who it may hit.
  unsigned rows = ~0U;
  int parity = -1;
  Fruits fruit = 0;
  std::vector<std::string_view> types;
  bool inverted = false;  // those without that fruit, or of any other type
};

/// What no move of this turn changes.
struct Situation {
  int life = 0;
  int trust = 0;
  int turnsLeft = 0;  // after this one
  bool alliesStay = true;
  int swapCost = 1;
  float usualPower = 0;  // of a new card at this trust
  std::vector<Blow> blows;
};

struct Board {
  bool canPlay(int slot, int row) const;
  bool canSwap(int slot) const;
  void play(int slot, int row);
  void swap(int slot);
  void hurtEnemy(int row, float damage);

  const Situation* situation = nullptr;
  std::array<Card, rowCount> hand;
  std::array<Ally, rowCount> allies;
  std::array<Enemy, rowCount> enemies;
  std::array<Skill, rowCount> skills;
  int coins = 0;
  int cardsPlayed = 0;
  int lastRow = -1;
  float trustGained = 0;
  float gains = 0;  // the worth, in power, of whatever else the moves have brought
};

Situation lookAtSituation();
Board lookAtBoard(const Situation& situation);
Card lookAtCard(engine::Object card, const Situation& situation);

/// The first number in a text, or the last; 0 when it has none.
float firstNumber(std::string_view text);
float lastNumber(std::string_view text);

}  // namespace autoplay::greedy
