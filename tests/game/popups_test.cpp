/*
 * Holds the pointer on cards in a started run and checks the popup that opens: its wording against
 * the enemy's own flags, the stamps that a held gem puts on it, and how an enlarged card returns
 * when let go. Googletest builds a new fixture for each test, but the cases looped over within one
 * test share its program.
 */
#include <gtest/gtest.h>

#include "engine/content.h"
#include "tools/harness/arranging.h"
#include "tools/harness/gestures.h"
#include "スクリプト/カードコントローラー.h"
#include "スクリプト/対象.h"
#include "スクリプト/敵の処理.h"
#include "スクリプト/詳細表示・拡大スクリプト/カードの拡大.h"

namespace harness {
namespace {

using namespace game;

class Popups : public testing::Test {
 protected:
  void SetUp() override { startRun(program); }

  // Lets go of the card held before, so that one helper can serve a whole loop, then waits 0.2
  // seconds for the popup and returns its child of the enemy's name.
  static Object holdEnemy(const std::string& name) {
    release();
    hold(putEnemy(3, name, 10).worldPosition());
    wait(0.2);
    return findByPath("敵の詳細").find(name);
  }

  Program program;
};

TEST_F(Popups, EveryEnemyHasACompleteText) {
  for (const engine::Value& entry : engine::content("敵")) {
    const std::string& name = entry["name"].asString();
    const auto text = テキスト(holdEnemy(name), "テキスト（効果）");
    const Words words = text->words();
    // The popup takes over a text with live amounts, and leaves any other to the localiser.
    EXPECT_EQ(翻訳が書いている(text), !含む(entry["text"].asWords().ja, "{")) << name;
    // Row 3 is where holdEnemy puts the enemy, so this is the one whose popup is open.
    const auto enemy = 敵(3).敵の中身();
    // A brace left in either language is a live amount that was never filled in.
    for (const std::string& text : {words.ja, words.en}) EXPECT_FALSE(text.empty() || 含む(text, "{")) << name;
    EXPECT_EQ(含む(words.ja, "＜侵攻前効果＞"), enemy->_戦闘前効果あり) << name;
    EXPECT_EQ(含む(words.ja, "＜プロテクション＞"), enemy->_プロテクション) << name;
    EXPECT_EQ(含む(words.ja, "＜不意打ち＞"), enemy->_不意打ち) << name;
    EXPECT_EQ(含む(words.ja, "＜道連れ＞"), enemy->_道連れ) << name;
    EXPECT_EQ(含む(words.ja, "＜追撃＞"), enemy->_追撃) << name;
    EXPECT_EQ(含む(words.ja, "＜威圧＞"), enemy->_威圧) << name;
  }
}

TEST_F(Popups, GemsStampTheAbilitiesThatTheyCancel) {
  struct Case {
    const char* item;
    const char* enemy;
    bool first, second;
  };
  // Both stamps are checked in each case: for ハチ公 the first must stay off while the second is on.
  for (const auto& [item, enemy, first, second] : {Case{"アンコ-決意のジェム", "いたずらっ子", true, false},
                                                   {"レジェンド-封印のジェム", "いたずらっ子", true, false},
                                                   {"アンコ-決意のジェム", "ボンバマン", false, false},
                                                   {"レジェンド-封印のジェム", "小悪魔", false, false},
                                                   {"アンコ-守りのジェム", "ハチ公", false, true}}) {
    const Object gem = giveItem(item);
    const Object card = holdEnemy(enemy);
    EXPECT_EQ(画像(card, "効果無効")->enabled(), first) << item << enemy;
    EXPECT_EQ(画像(card, "効果無効2")->enabled(), second) << item << enemy;
    // Without this, gems from earlier cases would still be held and could stamp the next enemy.
    removeNow(gem);
  }
}

TEST_F(Popups, ALockedCardReleasedDuringASequenceComesBack) {
  const Object card = 控え(2).物();
  card.get<カードコントローラー>()->setEnabled(false);
  card.add<カードの拡大>();
  hold(card.worldPosition());
  wait(0.2);
  EXPECT_FLOAT_EQ(card.scale(), 0.975F);
  // Raised while the card is still enlarged, so that the release itself falls within the sequence.
  状態::_処理中 = true;
  release();
  wait(0.2);
  EXPECT_FLOAT_EQ(card.scale(), 0.34F);
  EXPECT_FLOAT_EQ(card.position().y, 0);
  EXPECT_TRUE(card.takesInput() && !card.lifted() && !状態::_拡大中);
}

}  // namespace
}  // namespace harness
