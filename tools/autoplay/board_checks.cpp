/*
 * Checks the state of the board and describes what is locking it. Locks are found by scanning the
 * state class's fields rather than from a list, and both the description and the check at rest
 * rely on that scan. A broken rule is reported through fail, mostly with the path of the object
 * concerned.
 */
#include "tools/autoplay/board_checks.h"

#include "engine/table.h"
#include "tools/harness/failure.h"
#include "tools/harness/screen.h"
#include "スクリプト/カードコントローラー.h"
#include "スクリプト/対象.h"

namespace autoplay {

namespace {

using engine::Object;
using game::盤面;
using harness::fail;

std::string raisedFlags() {
  std::string names;
  for (const engine::Field& field : game::状態::classType().fields) {
    if (field.name == "_アイテム消去処理中") continue;  // no lock: it only makes the next turn end wait a little
    // The class-wide test comes first, since the read is given no object. Each name brings its own
    // comma, so A中 and B中 give ", A中, B中", ready to follow a panel's name.
    if (field.classWide && field.name.ends_with("中") && field.read(nullptr).asBool()) names += ", " + field.name;
  }
  return names;
}

void checkCount(Object holder, int least, int most) {
  const int count = holder.childCount();
  if (count < least || count > most) fail("{} holds {} cards", holder.path(), count);
}

}  // namespace

std::string locks() { return (harness::topPanel() ? harness::topPanel().name() : "no panel") + raisedFlags(); }

void checkNothingFaded() {
  std::vector holders{盤面._スキルスロット, 盤面._アイテムスロット, 盤面._ボススキル};
  holders.insert(holders.end(), 盤面._敵配置場所.begin(), 盤面._敵配置場所.end());
  holders.insert(holders.end(), 盤面._控え場所.begin(), 盤面._控え場所.end());
  for (const Object holder : holders) {
    for (const Object card : holder.children()) {
      if (card.opacity() != 1 || card.lifted()) fail("{} is left faded or lifted", card.path());
    }
  }
}

void checkBoardAtRest() {
  if (const std::string flags = raisedFlags(); !flags.empty())
    fail("the board is at rest with a lock still set{}", flags);
  checkNothingFaded();
  checkCount(盤面._スキルスロット, 0, 5);
  checkCount(盤面._ボススキル, 0, 1);
  for (const int row : game::全列) {
    checkCount(盤面._控え場所[row], 1, 1);
    checkCount(盤面._敵配置場所[row], 0, 1);
    checkCount(盤面._味方配置場所[row].child(0), 0, 1);
    const Object card = game::控え(row).物();
    const bool canBeDragged = card.get<game::カードコントローラー>()->enabled() && card.takesInput();
    // The scale must match exactly, so a card that stops just short of its resting size fails too.
    if (!canBeDragged || card.scale() != game::カードコントローラー::控えの大きさ) {
      fail("{} is left enlarged or dead to the pointer", card.path());
    }
  }
}

}  // namespace autoplay
