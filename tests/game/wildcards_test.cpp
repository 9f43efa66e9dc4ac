#include <gtest/gtest.h>

#include "tools/harness/arranging.h"
#include "tools/harness/gestures.h"
#include "スクリプト/カードの処理.h"
#include "スクリプト/対象.h"

namespace harness {
namespace {

using namespace game;
using Fruits = std::vector<std::string>;

TEST(Wildcards, ShowTheirSignOnTheBoardOnlyWhereTheRowHasNoFruits) {
  struct Case {
    Fruits standing;  // the fruits of an ally already on the row; none for a bare row
    std::vector<CardSetup> plays;
    const char* sign;
    Fruits rowFruits;
  };
  const CardSetup robot{.name = "コモン-ボロット"};
  const CardSetup strawberry{.name = "コモン-にわか", .fruits = Fruits{"いちご"}};
  for (const auto& [standing, plays, sign, rowFruits] : {
           Case{{}, {robot}, "果物/ロボット", {}},
           {{}, {{.name = "特殊レジェンド-シンリュウ"}}, "果物/カミサマ", {}},
           {{}, {robot, robot}, "果物/ロボット", {}},
           {{"もも", "りんご"}, {robot}, "blank", {"もも", "りんご"}},
           {{}, {robot, strawberry}, "blank", {"いちご"}},
       }) {
    Program program;
    startRun(program);
    if (!standing.empty()) putAlly(2, {.fruits = standing});
    for (const CardSetup& card : plays) {
      putHandCard(1, card);
      play(1, 2);
      program.settle();
    }
    EXPECT_EQ(画像(味方(2).物(), "万能の果物")->sprite, sign) << plays.back().name << " after " << plays.size();
    // The sign is for the eye: the fruits that cards and skills match are the row's own.
    EXPECT_EQ(見えている果物(盤面._味方配置場所[2]), rowFruits) << plays.back().name << " after " << plays.size();
  }
}

}  // namespace
}  // namespace harness
