// A screen that the player leaves alone comes to rest, so that the window need not draw it again.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <ranges>

#include "engine/drawing.h"
#include "tools/harness/arranging.h"
#include "tools/harness/gestures.h"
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

}  // namespace
}  // namespace harness
