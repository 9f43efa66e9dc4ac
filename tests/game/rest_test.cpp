// A screen that the player leaves alone comes to rest, so that the window need not draw it again.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <ranges>

#include "engine/drawing.h"
#include "tools/harness/arranging.h"
#include "tools/harness/gestures.h"
#include "スクリプト/メニュー/メニューマネジャー.h"

namespace harness {
namespace {

engine::DrawList drawList() {
  engine::DrawList list;
  engine::collectDrawList(list);
  return list;
}

// Everything that sways, bobs or dims is still after fifteen seconds, and the drawing list then stays the same.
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
    wait(16);
    const engine::DrawList before = drawList();
    ASSERT_FALSE(before.empty());
    wait(3);
    const engine::DrawList after = drawList();
    ASSERT_EQ(before.size(), after.size());
    const auto moved = std::ranges::count_if(std::views::iota(std::size_t{0}, before.size()),
                                             [&](std::size_t entry) { return !(before[entry] == after[entry]); });
    EXPECT_EQ(moved, 0) << "of " << before.size() << " things drawn";
  }
}

}  // namespace
}  // namespace harness
