/*
 * Checks that a saved master volume of -30, the slider's bottom, reaches the mixer as -80, and
 * still does after the settings load again.
 */
#include <gtest/gtest.h>

#include "engine/world.h"
#include "tools/harness/program.h"
#include "スクリプト/音量調整.h"

namespace {

using engine::Bus;

TEST(Volume, TheBottomOfASliderIsSilenceAlsoAfterEveryReload) {
  harness::Program program;
  program.launch();
  engine::saves().set("マスター音量", -30.0);
  engine::saves().set("BGM音量", -25.0);
  engine::saves().write("SE音量", -25.0);
  program.restart();
  const auto volumes = engine::sceneRoot().find("メニューマネジャー").get<game::音量調整>();

  for (int load = 0; load < 2; ++load) {
    EXPECT_EQ(program.mixer.volume(Bus::master), -80);
    EXPECT_EQ(program.mixer.volume(Bus::bgm), -25);
    EXPECT_EQ(program.mixer.volume(Bus::se), -80);
    // The setting keeps its -30; only the mixer gets the -80.
    EXPECT_EQ(volumes->_マスター音量, -30);
    volumes->_音量設定ロード();
  }
  // Just above the bottom, the value passes through unchanged.
  volumes->_Masterスライダー->set(-29.9F);
  EXPECT_EQ(program.mixer.volume(Bus::master), -29.9F);
}

}  // namespace
