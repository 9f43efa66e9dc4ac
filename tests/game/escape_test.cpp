// Escape does just what the way back of the screen on top does, and nothing where a screen has none. Every panel and
// screen is reached twice from the same state and seed: once for Escape, once for a click on its way back.

#include <gtest/gtest.h>

#include <fmt/format.h>

#include <algorithm>
#include <functional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "engine/pointer.h"
#include "engine/random.h"
#include "engine/tween.h"
#include "engine/world.h"
#include "tools/harness/arranging.h"
#include "tools/harness/gestures.h"
#include "スクリプト/ゲームマネジャー.h"
#include "スクリプト/盤面.h"

namespace harness {
namespace {

using namespace game;

/// What a way back is judged by.
struct Outcome {
  std::string scene;
  int coins = 0;
  int trust = 0;
  std::string panel;   // the topmost one, or "-"
  std::string screen;  // every text that shows
  friend bool operator==(const Outcome&, const Outcome&) = default;
};

std::ostream& operator<<(std::ostream& out, const Outcome& outcome) {
  return out << fmt::format("{}, coins {}, trust {}, panel {}, showing:\n{}", outcome.scene, outcome.coins,
                            outcome.trust, outcome.panel, outcome.screen);
}

Outcome outcome() {
  const Object panel = topPanel();
  return {engine::sceneName(), 状態::_所持コイン, 状態::_信用ポイント, panel ? panel.name() : "-",
          visibleText(engine::sceneRoot())};
}

/// What the screen on top offers: the topmost panel, when there is one. The options' button is there on every panel.
std::vector<Ref<engine::Control>> controlsOnTop() {
  const Object scope = topPanel();
  auto controls = reachableControls();
  std::erase_if(controls, [scope](const auto& control) {
    return (scope && !isWithin(control.object(), scope)) || isBoundTo(*control, "_オプション表示");
  });
  return controls;
}

/// The way back that a player sees: the button marked as such, or else a button with a caption in the kit's plain look,
/// which is that of back, close and skip.
std::vector<Ref<engine::Control>> waysBack() {
  std::vector<Ref<engine::Control>> marked;
  std::vector<Ref<engine::Control>> plain;
  for (const auto& control : controlsOnTop()) {
    const Object object = control.object();
    const auto button = object.get<engine::Button>();
    if (!button) continue;
    if (button->leadsBack) marked.push_back(control);
    const auto look = object.get<engine::Image>();
    if (look && look->sprite == "ui/button-plain" && object.find("テキスト") && !object.find("アイコン")) {
      plain.push_back(control);
    }
  }
  return marked.empty() ? plain : marked;
}

/// Brings the game, from the same state each time, to the screen under test.
using Reach = std::function<void()>;

void escapeAsItsWayBack(Program& program, const Reach& reach) {
  reach();
  const auto ways = waysBack();
  ASSERT_LE(ways.size(), 1U) << "Escape could take any of several ways back";
  const std::string way = ways.empty() ? "" : ways.front().object().path();
  const Outcome before = outcome();
  engine::pointer::back();
  program.settle();
  const Outcome escaped = outcome();
  if (way.empty()) {
    EXPECT_EQ(escaped, before) << "Escape pressed something on a screen without a way back";
    return;
  }
  reach();
  ASSERT_EQ(waysBack().size(), 1U);
  ASSERT_EQ(waysBack().front().object().path(), way);
  click(waysBack().front());
  program.settle();
  EXPECT_EQ(escaped, outcome()) << "after Escape, against after " << way;
}

/// Checks the screen and, where it has a way back, each other screen that one of its other controls leads to, down to
/// `depth` clicks. In a run only the screens of one panel count: the board is no panel, and has a test of its own.
void explore(Program& program, const Reach& reach, int depth) {
  escapeAsItsWayBack(program, reach);
  if (depth == 0 || testing::Test::HasFatalFailure()) return;
  reach();
  const std::string panel = topPanel() ? topPanel().name() : "";
  const auto ways = waysBack();
  if (ways.empty() || (panel.empty() && engine::sceneName() == "メインゲーム")) return;
  // Each reach makes the panel anew: what is kept of this one is its names and places.
  const std::string way = ways.front().object().path();
  const auto controls = controlsOnTop();
  const auto wayIndex = std::ranges::find(controls, ways.front()) - controls.begin();
  for (std::ptrdiff_t i = 0; i < std::ssize(controls); ++i) {
    if (i == wayIndex) continue;
    const Reach next = [&program, &reach, i] {
      reach();
      click(controlsOnTop().at(i));
      program.settle();
    };
    next();
    if (!panel.empty() && (!topPanel() || topPanel().name() != panel)) continue;
    if (waysBack().empty() || waysBack().front().object().path() == way) continue;  // nothing new to check
    SCOPED_TRACE(fmt::format("then control {}", i + 1));
    explore(program, next, depth - 1);
  }
}

/// Closes whatever a trial left open.
void closePanels(Program& program) {
  while (const Object panel = topPanel()) removeNow(panel);
  engine::resumeAllTweens();
  状態::_処理中 = 状態::_選択中 = 状態::_イベント終了中 = false;
  program.settle();
}

/// Enough of everything for every panel to show all that it offers.
void arrange() {
  状態::_所持コイン = 30;
  状態::_信用ポイント = 100;
  状態::_ライフポイント = 状態::_ターン数 = 3;
  for (const Object holder :
       {盤面._アイテムスロット, 盤面._スキルスロット, 盤面._未使用スキル一覧, 盤面._使用済みスキル一覧}) {
    removeChildren(holder);
  }
  for (const char* rarity : レアリティの種類)
    giveSkill(名前で絞る(盤面._スキル一覧, rarity).front().name(), 盤面._未使用スキル一覧);
  for (const char* item : {"スケスケメガネ", "爆竹", "アンコ", "レア", "のジェム", "呪われし兜"}) {
    giveItem(名前で絞る(盤面._アイテム一覧, item).front().name());
  }
  for (const int row : 全列) {
    putAlly(row, {.power = 20});
    putHandCard(row, {.power = 5});
    putEnemy(row, "", 20);
  }
}

void everyPanelOfTheRun(const std::string& language) {
  Program program;
  startRun(program, {.language = language});
  // The panels of the flow lead on, to the next stage or out of the run: only their own screens count.
  std::vector<std::pair<std::string, int>> panels;
  for (const auto& [holder, depth] :
       {std::pair(盤面._イベント一覧, 1), {盤面._特殊イベント一覧, 1}, {盤面._進行パネル一覧, 0}}) {
    for (const Object panel : holder.children()) panels.emplace_back(panel.name(), depth);
  }
  for (const auto& [name, depth] : panels) {
    if (name == "ゲームオーバー") continue;  // it is no panel to open, but what a lost run ends in
    SCOPED_TRACE(name);
    const Reach open = [&program, name] {
      closePanels(program);
      arrange();
      engine::seedRandom(1);
      openPanel(program, name);
    };
    explore(program, open, depth);
  }
  SCOPED_TRACE("ゲームオーバー");
  escapeAsItsWayBack(program, [&program, &language] {
    startRun(program, {.language = language});
    状態::_ライフポイント = 0;
    wait(1);
    program.settle();
    ASSERT_EQ(topPanel().name(), "ゲームオーバー");
  });
}

/// The title, the menu, and every screen that a control of the menu leads to, and those that theirs lead to.
void everyScreenOfTheMenu(const std::string& language) {
  Program program;
  startRun(program, {.language = language});
  const Reach menu = [&program] {
    program.restart();
    press("タイトル画面::_クリック");
    program.settle();
  };
  escapeAsItsWayBack(program, [&program] { program.restart(); });
  escapeAsItsWayBack(program, menu);
  menu();
  const std::size_t count = controlsOnTop().size();
  for (std::size_t i = 0; i < count; ++i) {
    SCOPED_TRACE(fmt::format("the menu's control {}", i + 1));
    explore(
        program,
        [&program, &menu, i] {
          menu();
          click(controlsOnTop().at(i));
          program.settle();
        },
        1);
  }
}

TEST(Escape, TakesTheWayBackOfEveryPanelOfTheRun) { everyPanelOfTheRun("ja"); }
TEST(Escape, TakesTheWayBackOfEveryPanelOfTheRunInEnglish) { everyPanelOfTheRun("en"); }
TEST(Escape, TakesTheWayBackOfEveryScreenOfTheMenu) { everyScreenOfTheMenu("ja"); }
TEST(Escape, TakesTheWayBackOfEveryScreenOfTheMenuInEnglish) { everyScreenOfTheMenu("en"); }

}  // namespace
}  // namespace harness
