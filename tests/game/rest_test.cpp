// A screen that the player leaves alone comes to rest, so that the window need not draw it again.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <functional>
#include <ranges>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "engine/drawing.h"
#include "engine/world.h"
#include "scenes/kit.h"
#include "scenes/motion.h"
#include "tools/harness/arranging.h"
#include "tools/harness/gestures.h"
#include "tools/harness/screen.h"
#include "スクリプト/メニュー/メニューマネジャー.h"
#include "スクリプト/盤面.h"

namespace harness {
namespace {

engine::DrawList drawList() {
  engine::DrawList list;
  engine::collectDrawList(list);
  return list;
}

/// Everything that sways, bobs or dims is still once the screen has been left alone that long: the drawing list then
/// stays the same.
void expectAtRestAfter(double seconds) {
  wait(seconds);
  const engine::DrawList before = drawList();
  ASSERT_FALSE(before.empty());
  wait(3);
  const engine::DrawList after = drawList();
  ASSERT_EQ(before.size(), after.size());
  const auto moved = std::ranges::count_if(std::views::iota(std::size_t{0}, before.size()),
                                           [&](std::size_t entry) { return !(before[entry] == after[entry]); });
  EXPECT_EQ(moved, 0) << "of " << before.size() << " things drawn";
}

TEST(Screens, ComeToRestWhenLeftAlone) {
  const std::vector<std::pair<const char*, std::function<void(Program&)>>> screens{
      {"title", [](Program& program) { program.launch(); }},
      {"menu",
       [](Program& program) {
         program.launch();
         game::メニューマネジャー::_チュートリアル済み = true;
         press("タイトル画面::_クリック");
         // It is left alone from when it shows, as the title ends.
         for (int frame = 0; frame < 60 * 10 && findByPath("タイトル画面").active(); ++frame) step();
       }},
      {"board", [](Program& program) { startCrowdedRun(program); }},
      {"settings panel",
       [](Program& program) {
         startCrowdedRun(program);
         press("設定と終了の処理::_オプション表示");
       }},
  };
  for (const auto& [screen, open] : screens) {
    SCOPED_TRACE(screen);
    Program program;
    open(program);
    expectAtRestAfter(16);
  }
}

TEST(Screens, OfEveryPanelComeToRestWhenLeftAlone) {
  std::vector<std::string> panels;
  {
    Program program;
    startRun(program);
    for (const Object holder : {game::盤面._イベント一覧, game::盤面._特殊イベント一覧, game::盤面._進行パネル一覧}) {
      for (const Object panel : holder.children()) panels.push_back(panel.name());
    }
  }
  ASSERT_GT(panels.size(), 100U);
  for (const std::string& panel : panels) {
    if (panel == "ラスボス登場") continue;  // its lamp swings to and fro for as long as the panel is open
    SCOPED_TRACE(panel);
    Program program;
    startRun(program, {.leader = 4});
    openPanel(program, panel);
    expectAtRestAfter(panel == "ゲームクリア" ? 70 : 16);  // the confetti rains for a minute
  }
}

/// The menu of a player who has done the tutorial.
void atTheMenu(Program& program) {
  program.launch();
  game::メニューマネジャー::_チュートリアル済み = true;
  press("タイトル画面::_クリック");
  program.settle();
}

/// What the loading screen draws: all from its backdrop on, which hides the menu behind it.
engine::DrawList loadingScreenDrawing() {
  engine::DrawList list = drawList();
  std::size_t backdrop = list.size();
  while (backdrop > 0) {
    const auto* quad = std::get_if<engine::Quad>(&list[--backdrop]);
    if (quad != nullptr && quad->sprite == "メニュー/背景") break;
  }
  list.erase(list.begin(), list.begin() + static_cast<std::ptrdiff_t>(backdrop));
  return list;
}

/// Of the frames from now until the condition holds: how many were drawn, and in how many of those the loading screen
/// looked just as it did in the frame before.
std::pair<int, int> framesAndStillsUntil(const std::function<bool()>& until) {
  int frames = 0;
  int stills = 0;
  for (engine::DrawList before = loadingScreenDrawing(); !until() && frames < 60 * 60; ++frames) {
    step();
    if (until()) break;
    engine::DrawList now = loadingScreenDrawing();
    if (now == before) ++stills;
    before = std::move(now);
  }
  return {frames, stills};
}

// The loading screen waits at opacity 0 from the menu's start; its fruit have not bobbed their time away meanwhile,
// whatever the player did before starting.
TEST(Screens, ANewRunsLoadingScreenMovesInEveryFrameHoweverLongTheMenuWasOpen) {
  const std::vector<std::pair<const char*, std::vector<const char*>>> visits{
      {"reading the menu", {}},
      {"card list", {"_カード確認を表示"}},
      {"skill list", {"_スキル辞典を表示"}},
      {"options", {"_オプションを表示"}},
      {"all of them", {"_カード確認を表示", "_スキル辞典を表示", "_オプションを表示"}},
  };
  for (const auto& [visit, handlers] : visits) {
    SCOPED_TRACE(visit);
    Program program;
    atTheMenu(program);
    wait(handlers.empty() ? 20 : 12);
    for (const char* handler : handlers) {
      press(handler);
      wait(8.0 / static_cast<double>(handlers.size()));
      press("_メニュー画面を表示");
      program.settle();
    }
    wait(1);
    press("_メインゲームへ");
    ASSERT_GT(findByPath("ロード画面").opacity(), 0);
    ASSERT_GT(loadingScreenDrawing().size(), 8U);  // the mayor, what he says, "Loading" and the fruit
    const auto [frames, stills] = framesAndStillsUntil([] { return engine::sceneName() == "メインゲーム"; });
    EXPECT_GT(frames, 30);
    EXPECT_EQ(stills, 0) << "of " << frames << " frames";
  }
}

// Where the next scene is built a part at a time, the window goes on showing the loading screen from the curtain.
TEST(Screens, ANewRunsLoadingScreenMovesOnBehindTheCurtain) {
  Program program;
  atTheMenu(program);
  wait(20);
  engine::buildScenesInParts(true);
  press("_メインゲームへ");
  while (engine::sceneName() != "メインゲーム") step();
  ASSERT_FALSE(engine::curtain().empty());
  engine::DrawList before;
  engine::curtain().frameAfter(0, before);
  for (int frame = 1; frame <= 60; ++frame) {
    engine::DrawList now;
    engine::curtain().frameAfter(frame * engine::stepSeconds, now);
    EXPECT_FALSE(now == before) << "frame " << frame;
    before = std::move(now);
  }
  while (engine::buildingScene()) step();
  engine::buildScenesInParts(false);
}

// What is shown by its opacity moves for its time whenever it is shown, comes to rest as what is always shown does,
// and while unseen keeps nothing from resting.
TEST(Screens, WhatIsShownByItsOpacityMovesEachTimeItIsShown) {
  Program program;
  atTheMenu(program);
  const Object screen = findByPath("ロード画面");
  ASSERT_EQ(screen.opacity(), 0);
  expectAtRestAfter(16);
  for (const char* showing : {"first", "second"}) {
    SCOPED_TRACE(showing);
    screen.setOpacity(1);
    const auto [frames, stills] = framesAndStillsUntil([start = engine::now()] { return engine::now() - start > 9; });
    EXPECT_EQ(stills, 0) << "of " << frames << " frames";
    expectAtRestAfter(6);
    screen.setOpacity(0);
    wait(20);
  }
}

// Unseen, a motion's clock stands still rather than starting over, so that what fades out what it stands in stays out.
TEST(Screens, WhatAMotionFadesOutStaysOut) {
  Program program;
  engine::registerScene("fading", [](Object root) {
    const Object screen = scenes::group(root, "画面");
    scenes::picture(screen, "背景", "ui/plate", scenes::wholeScreen);
    scenes::animate(scenes::group(screen, "幕"),
                    [screen](Object, float seconds) { screen.setOpacity(1 - scenes::progress(seconds, 0.5F, 1)); });
  });
  engine::loadScene("fading");
  wait(0.25);
  const Object screen = findByPath("画面");
  EXPECT_EQ(screen.opacity(), 1);
  wait(1);
  for (int frame = 0; frame < 300; ++frame) {
    step();
    ASSERT_EQ(screen.opacity(), 0) << "frame " << frame;
  }
}

}  // namespace
}  // namespace harness
