/*
 * Plays by drawing weighted gestures from the dice, without asking whether they make sense. Both
 * public moves take the same path and differ in their table of gestures and in how often they
 * answer an open panel. The panel about giving up is handled apart from the others. Some frames
 * may pass after each move, so the next one can meet the game in the middle of something.
 */
#include <fmt/format.h>

#include "engine/pointer.h"
#include "engine/world.h"
#include "tools/autoplay/players.h"
#include "tools/harness/gestures.h"
#include "tools/harness/program.h"
#include "スクリプト/盤面.h"

namespace autoplay {

namespace {

namespace pointer = engine::pointer;
using engine::Random;
using game::盤面;
using namespace harness;

int anyRow(Random& dice) { return dice.pick(game::全列); }

/// Mostly on something, since most of the screen is backdrop.
Vec2 anyPoint(Random& dice) {
  const int row = anyRow(dice);
  // The places indexed directly count from 1, the children of a slot from 0. The two empty objects
  // at the end make some draws fall through to a point anywhere on the screen.
  const std::array places{盤面._控え場所[row],
                          盤面._味方配置場所[row],
                          盤面._敵配置場所[row],
                          盤面._設置場所[row],
                          盤面._スキルスロット.child(row - 1),
                          盤面._アイテムスロット.child(row - 1),
                          盤面._ボススキル,
                          盤面._ボス画像.object(),
                          盤面._リーダー画像.object(),
                          盤面._交代場所,
                          Object(),
                          Object()};
  if (const Object place = dice.pick(places)) return place.worldPosition();
  // The origin is the middle of the screen, so each axis runs from minus half its size to plus
  // half.
  return {engine::screenSize.x * dice.between(-0.5F, 0.5F), engine::screenSize.y * dice.between(-0.5F, 0.5F)};
}

/// Often no time at all, now and then long enough for a sequence to end.
void linger(Random& dice) {
  // Two draws, first the limit and then the frames within it, make short waits far more common
  // than one even draw up to 90 would.
  for (int frames = dice.range(0, dice.pick(std::array{2, 4, 30, 90})); frames > 0; --frames) step();
}

std::string playAnyCard(Random& dice) {
  const int slot = anyRow(dice);
  const int row = anyRow(dice);
  play(slot, row);
  return fmt::format("play {} {}", slot, row);
}

std::string swapAnyCard(Random& dice) {
  const int slot = anyRow(dice);
  harness::swap(slot);
  return fmt::format("swap {}", slot);
}

std::string pressEndTurn(Random&) {
  endTurn();
  return "end-turn";
}

std::string clickOneOf(const std::vector<Ref<engine::Control>>& controls, Random& dice) {
  const Object control = dice.pick(controls).object();
  if (!control) return "wait";
  // Path and point are taken before the click, which may remove the control. A second click then
  // goes to the same spot, whatever is there by then.
  const std::string path = control.path();
  const Vec2 point = control.worldPosition();
  click(point);
  if (dice.oneIn(5)) click(point);
  return "click " + path;
}

/// Covered or disabled ones too.
std::string clickAnyControl(Random& dice) { return clickOneOf(shownControls(盤面._ゲーム画面), dice); }

/// The options, the skill list, suspending, giving up and minimising.
std::string clickSideButton(Random& dice) {
  auto controls = shownControls(盤面._ゲーム画面);
  // Two sorts of control are kept: those whose parent is メニューボタン, and those bound to _イベント非表示.
  std::erase_if(controls, [](const auto& control) {
    return control.object().parent().name() != "メニューボタン" && !isBoundTo(*control, "_イベント非表示");
  });
  return clickOneOf(controls, dice);
}

std::string holdAnywhere(Random& dice) {
  const Vec2 point = anyPoint(dice);
  hold(point);
  linger(dice);
  release();
  return fmt::format("hold at {:.0f},{:.0f}", point.x, point.y);
}

std::string dragAnywhere(Random& dice) {
  const Vec2 from = anyPoint(dice);
  const Vec2 to = anyPoint(dice);
  hold(from);
  linger(dice);
  pointer::moveTo(to);
  linger(dice);
  release();
  return fmt::format("drag from {:.0f},{:.0f} to {:.0f},{:.0f}", from.x, from.y, to.x, to.y);
}

std::string playSlowly(Random& dice) {
  const int slot = anyRow(dice);
  const int row = dice.range(0, 6);
  drag(slot);
  linger(dice);
  // A drawn 0 drops the card on the swap place, any other number on the ally place of that row.
  // The frames since the drag ran with the card still held.
  dropOn(row == 0 ? 盤面._交代場所 : 盤面._味方配置場所[row]);
  return fmt::format("drag {}; wait; drop {}", slot, row);
}

std::string dragAndPutBack(Random& dice) {
  const int slot = anyRow(dice);
  drag(slot);
  linger(dice);
  release();
  return fmt::format("drag {}; wait; release", slot);
}

std::string useRestOfMouse(Random& dice) {
  pointer::moveTo(anyPoint(dice));
  pointer::wheel(dice.between(-3, 3));
  pointer::press(false);
  linger(dice);
  pointer::moveTo(anyPoint(dice));
  pointer::release(false);
  step();
  return "hover, wheel and the second button";
}

struct Gesture {
  int weight;
  std::string (*make)(Random&);
};

// The weights add up to 73, so playing a card at once makes up nearly half of the draws.
constexpr std::array anyGesture{Gesture{36, playAnyCard},   Gesture{8, playSlowly},      Gesture{4, swapAnyCard},
                                Gesture{3, pressEndTurn},   Gesture{6, holdAnywhere},    Gesture{5, dragAnywhere},
                                Gesture{3, dragAndPutBack}, Gesture{3, clickAnyControl}, Gesture{2, useRestOfMouse},
                                Gesture{3, clickSideButton}};
// Leaves out the gestures that drop a card on a place, swap, end the turn or click just any
// control.
constexpr std::array idleGesture{Gesture{4, holdAnywhere}, Gesture{4, dragAndPutBack}, Gesture{2, clickSideButton},
                                 Gesture{1, useRestOfMouse}};

std::string oneOf(std::span<const Gesture> gestures, Random& dice) {
  int total = 0;
  for (const Gesture& gesture : gestures) total += gesture.weight;
  int drawn = dice.range(0, total);
  // Takes off one weight after another until the draw falls below zero. In the idle table a draw
  // of 8 goes to 4, 0 and -2, which picks the third gesture. The draw must stay below the total,
  // or nothing would be found to call.
  return std::ranges::find_if(gestures, [&](const Gesture& gesture) { return (drawn -= gesture.weight) < 0; })
      ->make(dice);
}

/// Left to chance, this question would end most runs in their first turns.
std::string answerGiveUp(Object panel, bool givesUp, Random& dice) {
  auto controls = shownControls(panel);
  // Keeps only the buttons that give up, or only those that do not, so the click cannot go against
  // the choice already made.
  std::erase_if(controls, [&](const auto& control) { return isBoundTo(*control, "_ギブアップする") != givesUp; });
  return clickOneOf(controls, dice);
}

std::string gestureOrAnswer(std::span<const Gesture> gestures, bool answersPanels, Random& dice) {
  const Object panel = topPanel();
  std::string done;
  // Comes before the general case, so this panel is answered even when panels are to be ignored,
  // though then never by giving up.
  if (panel.name().starts_with("ギブアップ")) {
    done = answerGiveUp(panel, answersPanels && dice.oneIn(50), dice);
  } else if (panel && answersPanels) {
    done = clickOneOf(shownControls(panel), dice);
  } else {
    done = oneOf(gestures, dice);
  }
  linger(dice);
  return done;
}

}  // namespace

// Half of the moves ignore an open panel and make a gesture anyway. Giving up takes both draws, 1
// in 2 and 1 in 50, so about 1 in 100 answers to that panel.
std::string moveAtRandom(Random& dice) { return gestureOrAnswer(anyGesture, dice.oneIn(2), dice); }

// Panels are answered in one move of eight, which brings giving up down to about 1 in 400.
std::string fidget(Random& dice) { return gestureOrAnswer(idleGesture, dice.oneIn(8), dice); }

}  // namespace autoplay
