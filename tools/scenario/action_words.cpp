/*
 * Gives the action and waiting words of a scenario their meaning: two tables map each word to a
 * function that reads its arguments in order and then acts through the harness. Some words are
 * pointer gestures; others call the game's objects directly, without the pointer. Where such a
 * call takes time, the word sets the game's busy flags and has them cleared later, so that a
 * settle afterwards waits for it. With few exceptions the words do not settle themselves.
 */
#include <cmath>
#include <filesystem>
#include <optional>

#include "engine/pointer.h"
#include "platform/screenshot.h"
#include "tools/harness/arranging.h"
#include "tools/harness/gestures.h"
#include "tools/scenario/words.h"
#include "スクリプト/スキルの処理.h"
#include "スクリプト/セーブとロードの処理.h"
#include "スクリプト/ターンごとのアイテムの処理.h"
#include "スクリプト/ボススキルの処理.h"
#include "スクリプト/対象.h"
#include "スクリプト/敵の処理.h"

namespace scenario {

namespace {

using namespace harness;
using game::状態;
using game::盤面;

Vec2 centreOf(Arguments& arguments) {
  const Object object = findByPath(arguments.rest("a path"));
  // Scrolling moves the object, so its position is read only afterwards.
  scrollTo(object);
  return object.worldPosition();
}

void playCard(Context&, Arguments& arguments) {
  // Read in a statement of its own, because C++ leaves open in which order the arguments of one
  // call are evaluated, and slot and row could change places.
  const int slot = arguments.row();
  play(slot, arguments.row());
}

void drop(Context&, Arguments& arguments) {
  const std::string place = arguments.next("a row or \"swap\"");
  dropOn(place == "swap" ? 盤面._交代場所 : 盤面._味方配置場所[toRow(place)]);
}

/// The action is the click. What the pointer sets off by merely arriving, such as a hover sound, is no part of it.
void clickAt(Context& context, Vec2 point) {
  engine::pointer::moveTo(point);
  engine::pointer::deliver();
  context.beginAction();
  click(point);
}

void pressButton(Context& context, Arguments& arguments) {
  const std::string handler = arguments.next("a handler");
  // The number is optional and counts from 1.
  clickAt(context, buttonPoint(handler, toInt(arguments.maybeNext().value_or("1"))));
}

// Sets the widget's value directly, with no pointer involved, so it may also be one that is
// covered.
void choose(Context&, Arguments& arguments) {
  const std::string handler = arguments.next("a handler");
  const std::string value = arguments.next("a value");
  Object found;
  forEachObject(engine::sceneRoot(), [&](Object object) {
    const auto control = object.get<engine::Control>();
    // A match that is not on stage gives way to a later one, while the first that is on stage
    // stays. If none is, the last match in tree order is used.
    if (control && isBoundTo(*control, handler) && !isOnStage(found)) found = object;
  });
  if (const auto slider = found.get<engine::Slider>()) return slider->set(static_cast<float>(toNumber(value)));
  if (const auto toggle = found.get<engine::Toggle>()) return toggle->set(toBool(value));
  if (const auto dropDown = found.get<engine::DropDown>()) return dropDown->set(toInt(value));
  fail("no slider, toggle or drop-down is bound to {}", handler);
}

void fire(Context&, Arguments& arguments) {
  const std::string name = arguments.next("a skill");
  const auto skill = 盤面._スキルスロット.find(name).get<game::スキルの処理>();
  if (!skill) fail("no skill \"{}\" is in the slot", name);
  skill->発動させる();
}

/// Locks the board as the battle does, for as long as the turn end would wait after that step.
void asInBattle(float seconds) {
  状態::_処理中 = 状態::_戦闘中 = true;
  // Without this release the board would stay locked, and a settle would run until its patience is
  // used up.
  callAfter(盤面._ゲーム画面, seconds, [] { 状態::_処理中 = 状態::_戦闘中 = false; });
}

void fireBossSkill(Context&, Arguments&) {
  const auto skill = 盤面._ボススキル.child(0).get<game::ボススキルの処理>();
  if (!skill) fail("there is no boss skill");
  // Locks only after the skill has been found, so that a failed lookup leaves the board free.
  asInBattle(0.75F);
  skill->_ボススキル発動();
}

void preBattle(Context&, Arguments& arguments) {
  const int row = arguments.row();
  const auto enemy = game::敵(row).敵の中身();
  if (!enemy) fail("there is no enemy on row {}", row);
  // Set before the effect starts, so that the board already counts as busy when it runs.
  asInBattle(0.5F);
  enemy->_敵の戦闘前効果();
}

// The method is a template argument, which makes each pass a plain function that fits the table of
// words. The board stays locked until the pass calls back, however many frames that takes.
template <auto Pass>
void itemPass(Context&, Arguments&) {
  requireBoard();
  状態::_処理中 = true;
  std::invoke(Pass, *盤面.係<game::ターンごとのアイテムの処理>(), [] { 状態::_処理中 = false; });
}

/// With a file name, the save file is then copied there, for the real game to resume; off the board, as it stands.
void save(Context& context, Arguments& arguments) {
  const std::optional<std::string> copy = arguments.maybeNext();
  // Without a file name this saves in any case and needs a board. With one, it saves only if there
  // is a board, and otherwise copies what is already on disk.
  if (!copy || 盤面._ゲーム画面) {
    requireBoard();
    盤面.係<game::セーブとロードの処理>()->_セーブ();
  }
  if (!copy) return;
  // Whatever the save has set going must be over before the file is copied.
  context.program.settle();
  std::error_code error;
  std::filesystem::copy_file(context.program.savePath(), *copy, std::filesystem::copy_options::overwrite_existing,
                             error);
  // The error code keeps a failed copy from throwing a filesystem exception, so it is reported as
  // a Failure like the rest.
  if (error) fail("cannot copy the save to \"{}\": {}", *copy, error.message());
}

void hover(Context&, Arguments& arguments) {
  engine::pointer::moveTo(centreOf(arguments));
  step();
}

void escape(Context& context, Arguments&) {
  context.beginAction();
  engine::pointer::back();
  step();
}

void waitSeconds(Context&, Arguments& arguments) {
  const double seconds = toNumber(arguments.next("a number of seconds"));
  // The upper bound also keeps the number of frames within an int: at 60 frames a second, 1e6
  // seconds are 60 million.
  if (seconds < 0 || seconds > 1e6) fail("one cannot wait {} seconds", seconds);
  harness::wait(seconds);
}

void shot(Context&, Arguments& arguments) {
  const std::string file = arguments.next("a file name");
  const int width = toInt(arguments.option("width").value_or("1920"));
  const auto height = arguments.option("height");
  // The default height makes the picture 16:9, rounded to the nearest pixel: a width of 1280 gives
  // 720, and 1366 gives 768.375 and so 768.
  platform::screenshot(file, width, height ? toInt(*height) : static_cast<int>(std::lround(width * 9.0 / 16)));
}

}  // namespace

// Built at the first call and kept for good, so callers may hold on to the reference.
const Words& actionWords() {
  static const Words words{
      {"play", playCard},
      {"swap", [](Context&, Arguments& arguments) { harness::swap(arguments.row()); }},
      {"end-turn", [](Context&, Arguments&) { endTurn(); }},
      {"press", pressButton},
      {"click", [](Context& context, Arguments& arguments) { clickAt(context, centreOf(arguments)); }},
      {"hold", [](Context&, Arguments& arguments) { hold(centreOf(arguments)); }},
      {"hover", hover},
      {"release", [](Context&, Arguments&) { release(); }},
      {"escape", escape},
      {"drag", [](Context&, Arguments& arguments) { drag(arguments.row()); }},
      {"drop", drop},
      {"choose", choose},
      {"fire", fire},
      {"fire-boss-skill", fireBossSkill},
      {"turn-start-items", itemPass<&game::ターンごとのアイテムの処理::_ターン開始前のアイテムの処理>},
      {"turn-end-items", itemPass<&game::ターンごとのアイテムの処理::_ターン終了時のアイテムの処理>},
      {"pre-battle", preBattle},
      {"save", save},
      {"shot", shot},
  };
  return words;
}

// The two differ in what ends them: "wait" runs its simulated time whatever the game does, while
// "settle" stops as soon as the player can act and fails if that takes too long.
const Words& waitingWords() {
  static const Words words{
      {"wait", waitSeconds},
      {"settle", [](Context& context, Arguments&) { context.program.settle(); }},
  };
  return words;
}

}  // namespace scenario
