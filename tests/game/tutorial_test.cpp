/*
 * Plays the tutorial with seeded random input, once for each of five leader numbers, and expects
 * every run to end in the menu.
 */
#include <gtest/gtest.h>

#include "engine/random.h"
#include "engine/world.h"
#include "tools/harness/gestures.h"
#include "tools/harness/program.h"
#include "スクリプト/チュートリアル/チュートリアルマネジャー.h"
#include "スクリプト/メニュー/メニューマネジャー.h"

namespace harness {
namespace {

void fumble(engine::Random& dice) {
  const int slot = dice.range(1, 6);
  switch (dice.range(0, 8)) {
    case 0: click(Vec2{dice.between(-960, 960), dice.between(-540, 540)}); break;
    case 1: swap(slot); break;
    case 2:
      // When the pick comes back empty, the move is only the wait below.
      if (const auto control = dice.pick(reachableControls())) click(control);
      break;
    // Every roll from 3 up is a play.
    default: play(slot, dice.range(1, 6));
  }
  wait(dice.between(0, 0.3F));
}

// The script expects one thing at a time, and a newcomer does everything at once.
TEST(Tutorial, AnyFumblingLeadsThroughToTheMenu) {
  for (int seed = 0; seed < 5; ++seed) {
    Program program;
    program.launch();
    game::メニューマネジャー::_使用リーダー = seed % 5;
    engine::loadScene("チュートリアル");
    program.settle();

    engine::Random dice(seed);
    // The cap ends a stuck run, so the check below can report its seed and step instead of
    // hanging.
    for (int move = 0; move < 20000 && game::チュートリアルマネジャー::_チュートリアル中; ++move) fumble(dice);
    wait(2);
    EXPECT_EQ(engine::sceneName(), "メニュー")
        << "seed " << seed << ", step " << game::チュートリアルマネジャー::_進行度;
  }
}

}  // namespace
}  // namespace harness
