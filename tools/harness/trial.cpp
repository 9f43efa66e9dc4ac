/*
 * Plays the game by clicks alone, from the title into a run and through its turns, with panels
 * answered at random. Each click is followed by a settle, and the scene and the panels are looked
 * at afresh after it, as any answer may open another panel or end the run. The loops give up after
 * a fixed number of rounds, so a screen that cannot be left becomes a Failure and not a hang.
 */
#include "tools/harness/trial.h"

#include <filesystem>

#include "engine/world.h"
#include "platform/files.h"
#include "tools/harness/gestures.h"
#include "スクリプト/ゲームマネジャー.h"
#include "スクリプト/メニュー/メニューマネジャー.h"
#include "スクリプト/盤面.h"

namespace harness {

namespace {

constexpr int mostClicks = 200;

bool inRun() { return engine::sceneName() == "メインゲーム"; }

void clickAnything(Program& program, Object within, engine::Random& dice) {
  auto controls = shownControls(within);
  std::erase_if(controls, [](const auto& control) { return !reachablePoint(control.object()); });
  if (controls.empty()) fail("there is nothing to click on {}", within.path());
  click(dice.pick(controls));
  program.settle();
}

void answerPanels(Program& program, engine::Random& dice) {
  // The count runs over the whole chain of panels, not over each one.
  for (int clicks = 0; inRun() && topPanel(); ++clicks) {
    if (clicks == mostClicks) fail("the panel {} does not close", topPanel().name());
    clickAnything(program, topPanel(), dice);
  }
}

}  // namespace

// Writes past the program's save store, which reads the new file only once it is made again, as by
// enterRun.
void plantSave(const Program& program, std::string_view bytes) {
  const auto folder = std::filesystem::path(program.savePath()).parent_path();
  std::filesystem::remove_all(folder);
  std::filesystem::create_directory(folder);
  platform::SystemFiles::real().write(program.savePath(), bytes);
}

bool enterRun(Program& program) {
  program.restart();
  return tapIntoRun(program);
}

bool tapIntoRun(Program& program) {
  engine::Random dice;
  press("タイトル画面::_クリック");
  program.settle();
  if (!game::メニューマネジャー::_チュートリアル済み) return false;
  for (int clicks = 0; !inRun(); ++clicks) {
    if (clicks == mostClicks) fail("the menu starts no run");
    if (reachableControls("_メインゲームへ").empty() && reachableControls("_ノーマルを選択").empty()) {
      clickAnything(program, engine::sceneRoot(), dice);  // a notice covers the menu
      continue;
    }
    for (const char* handler : {"_ziraveを選択", "_ノーマルを選択"}) {
      // Asked before each choice, so nothing more is chosen once the way into the run is open.
      if (reachableControls("_メインゲームへ").empty()) press(handler);
    }
    press("_メインゲームへ");
    program.settle();
  }
  return true;
}

void playOneTurn(Program& program) {
  engine::Random dice;
  answerPanels(program, dice);
  // Stage and turn together, since either may stay the same: from stage 1, turn 1 to stage 2, turn
  // 1 is still progress.
  const auto turn = [] { return std::pair(game::状態::_ステージ番号, game::状態::_ターン数); };
  const auto before = turn();
  for (const int row : game::全列) {
    if (!inRun()) return;
    play(row, row);
    program.settle();
    answerPanels(program, dice);
  }
  if (!inRun()) return;
  endTurn();
  program.settle();
  answerPanels(program, dice);
  if (inRun() && turn() == before) fail("the turn cannot be ended");
}

}  // namespace harness
