#pragma once

// Sets a run up as a test wants it. Each object is copied from its real template and runs its own start step before
// it gets the values given here; what it replaces is removed first. Only those that take the program run frames.

#include <optional>
#include <string>
#include <vector>

#include "tools/harness/program.h"
#include "tools/harness/screen.h"

namespace harness {

struct RunOptions {
  int leader = 0;
  std::string mode = "ノーマル";
  int stage = 1;
  int turn = 1;
  std::string boss;  // drawn when empty
  std::string language = "ja";
  std::vector<std::string> levelled;  // card names, or "all"
};

/// Enters the run scene on the player's turn, past the opening panels, with a bare board and five plain cards of
/// power 1. Skills do not fire by fruit until a test says so.
void startRun(Program& program, const RunOptions& options = {});

/// Leader 4 late in a hard run: a full board, 40 skills, 40 items, and every card template changed.
void startCrowdedRun(Program& program);
/// Runs the autosave, and gives what it wrote.
engine::Value autosave(Program& program);

void setLanguage(const std::string& code);
/// A card by its full name or without the rarity, or "all".
void levelUp(const std::string& name);

/// What is left out is as the template has it; an ally, though, is a "ノウキン" that takes any card.
struct CardSetup {
  std::string name = "コモン-にわか";
  std::optional<int> power;
  std::optional<std::string> type;
  std::optional<std::vector<std::string>> fruits;
};

/// Removes it now, destroy step included.
void removeNow(Object object);
void removeChildren(Object holder);

Object putHandCard(int slot, const CardSetup& card);
/// Gives the ally's slot, which carries the row's fields.
Object putAlly(int row, const CardSetup& card);
void removeAlly(int row);
/// An empty name stands for an enemy without any effect.
Object putEnemy(int row, const std::string& name, int power);
Object giveItem(const std::string& name);
Object giveSkill(const std::string& name, Object pile);
Object putBossSkill(const std::string& name);
/// Opens an event or choice panel and settles.
void openPanel(Program& program, const std::string& name);

Object cardTemplate(const std::string& name);
/// Throws unless the current scene has a board.
void requireBoard();

}  // namespace harness
