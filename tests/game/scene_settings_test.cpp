// The settings for trying things out that a run scene can be built with. The shipped scenes leave them off.

#include <gtest/gtest.h>

#include "tools/harness/arranging.h"
#include "tools/harness/gestures.h"
#include "スクリプト/カードリスト.h"
#include "スクリプト/ゲームマネジャー.h"
#include "スクリプト/セーブとロードの処理.h"
#include "スクリプト/敵の生成.h"
#include "スクリプト/盤面.h"

namespace harness {
namespace {

using game::カードリスト;
using game::状態;
using game::盤面;

class SceneSettings : public testing::Test {
 protected:
  void SetUp() override { startRun(program); }

  Program program;
};

TEST_F(SceneSettings, AreOffInTheShippedScene) {
  EXPECT_FALSE(盤面.係<カードリスト>()->_テスト中);
  EXPECT_EQ(盤面.係<game::敵の生成>()->_テストする敵, "");
  EXPECT_FALSE(盤面.係<game::ゲームマネジャー>()->_テスト);
}

TEST_F(SceneSettings, TheCoinButtonGivesFiveAndTheFrameHoldsTheMost) {
  // Five more than 48 passes the limit: the button itself leaves 53, and the next step cuts that
  // to 50.
  状態::_所持コイン = 48;
  盤面.係<game::ゲームマネジャー>()->_ライフポイントアップテスト();
  EXPECT_EQ(状態::_所持コイン, 53);
  step();
  EXPECT_EQ(状態::_所持コイン, 50);
}

TEST_F(SceneSettings, TheOddsAreBuiltAtARunsStartOrWhenTryingThingsOut) {
  // With neither flag set, stage and turn decide: 1-1 and 2-0 build, 1-2 and 3-1 do not. Trying
  // makes 3-1 build as well, but a resumed run does not build, even when trying.
  struct Case {
    int stage, turn;
    bool trying, resumed, built;
  };
  const auto list = 盤面.係<カードリスト>();
  for (const auto [stage, turn, trying, resumed, built] : {
           Case{1, 1, false, false, true},
           Case{2, 0, false, false, true},
           Case{1, 2, false, false, false},
           Case{3, 1, false, false, false},
           Case{3, 1, true, false, true},
           Case{1, 1, false, true, false},
           Case{3, 1, true, true, false},
       }) {
    SCOPED_TRACE(testing::Message() << stage << "-" << turn << (trying ? " trying" : "")
                                    << (resumed ? " resumed" : ""));
    状態::_ステージ番号 = stage;
    状態::_ターン数 = turn;
    list->_テスト中 = trying;
    game::セーブとロードの処理::_途中再開用セーブデータあり = resumed;
    // The list is static and outlives a case: uncleared, entries from an earlier one would make a
    // case that builds nothing look built.
    カードリスト::_カード割合リストのリスト.clear();
    list->onSceneCreated();
    EXPECT_EQ(カードリスト::_カード割合リストのリスト.size(), built ? 301U : 0U);
  }
}

TEST_F(SceneSettings, TheEnemyToTryFillsTheRowsOnTheTurnBeforeTheFirst) {
  const auto generator = 盤面.係<game::敵の生成>();
  // A copy under a name of its own, so that finding this name in a row shows that the setting put
  // it there.
  盤面._敵一覧.find("ボンバマン").copy(盤面._ゲームマネジャー).setName("試す敵");
  状態::_ターン数 = 0;
  generator->_敵の生成();
  for (const int row : game::全列) EXPECT_EQ(盤面._敵配置場所[row].childCount(), 0) << "without a name, " << row;

  generator->_テストする敵 = "試す敵";
  generator->_敵の生成();
  for (const int row : game::全列) EXPECT_EQ(盤面._敵配置場所[row].child(0).name(), "試す敵") << row;
  // The rows have to be empty again, or child(0) below could still be the enemy tried on turn 0.
  for (const int row : game::全列) removeChildren(盤面._敵配置場所[row]);

  // The name is still set here, so it is the turn that makes the difference.
  状態::_ターン数 = 1;
  generator->_敵の生成();
  for (const int row : game::全列) EXPECT_NE(盤面._敵配置場所[row].child(0).name(), "試す敵") << row;
}

}  // namespace
}  // namespace harness
