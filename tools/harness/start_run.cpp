/*
 * Brings the game into a run without playing through the menu, by setting the static fields and
 * saved values that the run scene starts from. The order matters: options are checked, the menu's
 * choices are made before the scene loads, the stage and turn go in between its first two frames,
 * and the boss and the bare board come once the opening is cut short. The crowded run is built on
 * top of such a run, partly by real gestures.
 */
#include "engine/archive.h"
#include "engine/content.h"
#include "engine/world.h"
#include "tools/harness/arranging.h"
#include "tools/harness/gestures.h"
#include "スクリプト/カードのグレード.h"
#include "スクリプト/カードの処理.h"
#include "スクリプト/スキルの処理.h"
#include "スクリプト/セーブとロードの処理.h"
#include "スクリプト/チュートリアル/チュートリアルマネジャー.h"
#include "スクリプト/メニュー/メニューマネジャー.h"
#include "スクリプト/対象.h"

namespace harness {

namespace {

using game::カードのグレード;
using game::メニューマネジャー;
using game::状態;
using game::盤面;

// Runs before anything is changed, so a wrong option leaves the game as it was.
void validate(const RunOptions& options) {
  if (options.leader < 0 || options.leader > 4) fail("there is no leader {}", options.leader);
  if (engine::content("モード", options.mode).isNull()) {
    fail("there is no mode \"{}\"", options.mode);
  }
  if (options.stage < 1 || options.stage > 6) fail("there is no stage {}", options.stage);
  if (options.turn < 0 || options.turn > 5) fail("there is no turn {}", options.turn);
  if (!options.boss.empty() && engine::content("ボス", options.boss).isNull()) {
    fail("there is no boss \"{}\"", options.boss);
  }
}

/// What the menu would have set and saved by now.
void chooseInMenu(const RunOptions& options) {
  メニューマネジャー::_使用リーダー = options.leader;
  メニューマネジャー::_プレイモード = options.mode;
  メニューマネジャー::_チュートリアル済み = true;
  game::チュートリアルマネジャー::_チュートリアル中 = false;
  game::セーブとロードの処理::_ロードする = false;
  // Has to come before the grades are stored below, or the save would lack these levels.
  for (const std::string& name : options.levelled) levelUp(name);

  engine::SaveStore& saves = engine::saves();
  saves.set("使用リーダー", options.leader);
  saves.set("プレイモード", options.mode);
  saves.set("チュートリアル済み", true);
  saves.set("カードのグレード", engine::archive::storeFields(カードのグレード::classType()));
  setLanguage(options.language);
}

/// Lets the run start as it does, and takes the first panel away again instead of playing through it.
void skipOpening() {
  for (int frame = 0; 状態::_スタート処理中 && !topPanel() && frame < 120; ++frame) step();
  while (const Object panel = topPanel()) removeNow(panel);
  // The panels were removed and not closed by an answer, so what is paused is resumed and the
  // flags are cleared by hand.
  engine::resumeAllTweens();
  状態::_処理中 = 状態::_選択中 = 状態::_スタート処理中 = false;
  状態::_最初に補充するカード = false;  // the first hand has been dealt
}

}  // namespace

void levelUp(const std::string& name) {
  bool found = false;
  for (const std::string& card : カードのグレード::対象のカード()) {
    // "にわか" matches "コモン-にわか" by the part after the hyphen. In a name without one, find gives
    // npos, and npos + 1 wraps to 0, so the whole name is compared. A short name levels every card
    // that it fits.
    if (name != "all" && name != card && name != card.substr(card.find('-') + 1)) continue;
    found = true;
    // Counted only the first time, so levelling a card twice does not raise the total twice.
    if (!カードのグレード::レベルアップ済み(card)) ++カードのグレード::_レベルアップしたカード数;
    カードのグレード::レベルを記録(card, true);
  }
  if (!found) fail("there is no card \"{}\" that can be levelled", name);
}

void setLanguage(const std::string& code) {
  if (code != "ja" && code != "en") fail("there is no language \"{}\"", code);
  メニューマネジャー::_現在の言語 = code;
  engine::selectLocale(code);
  engine::saves().write("現在の言語", code);
}

void startRun(Program& program, const RunOptions& options) {
  validate(options);
  chooseInMenu(options);
  engine::loadScene("メインゲーム");
  step();
  requireBoard();
  // The scene is built and has reset the run, but the game manager has not started yet.
  状態::_ステージ番号 = options.stage;
  状態::_ターン数 = options.turn;
  game::スキルの処理::_果物で発動する = false;
  step();
  skipOpening();

  game::ゲームマネジャー::ボスを選ぶ();
  if (!options.boss.empty()) {
    状態::_現在のボス名 = options.boss;
    盤面._ボス画像->sprite = "ボス/" + options.boss;
  }
  game::ゲームマネジャー::_BGM再生(game::ゲームマネジャー::現在のBGM());
  removeChildren(盤面._ボススキル);
  for (const int row : game::全列) {
    removeChildren(盤面._敵配置場所[row]);
    putHandCard(row, {.power = 1, .type = "ノウキン"});
  }
  program.settle();
  program.forgetRecordings();
}

void startCrowdedRun(Program& program) {
  startRun(program, {.leader = 4, .mode = "ハード", .stage = 5, .turn = 4, .levelled = {"all"}});
  for (int i = 0; i < 40; ++i) {
    // The first five skills go into the slot and the other 35 onto the unused pile. Steps of four
    // reach index 156, so the list needs at least 157 templates.
    giveSkill(盤面._スキル一覧.child(i * 4).name(), i < 5 ? 盤面._スキルスロット : 盤面._未使用スキル一覧);
    giveItem(盤面._アイテム一覧.child(i).name());
  }
  // Comes before the allies and hand cards below, since those are copied from these templates.
  for (const Object card : 盤面._カード一覧.children()) game::カードを強化(card, 3);
  putBossSkill(盤面._ボススキル一覧.child(0).name());
  for (const int row : game::全列) {
    putEnemy(row, 盤面._敵一覧.child(row * 9).name(), 500);
    putAlly(row, {.power = 40});
    putHandCard(row, {});
    // The card must lie still and the board be unlocked before the gesture; each one is played
    // onto the ally in its own row.
    program.settle();
    play(row, row);
    program.settle();
  }
}

engine::Value autosave(Program& program) {
  盤面.係<game::セーブとロードの処理>()->_セーブ();
  program.settle();
  return program.savedValues();
}

}  // namespace harness
