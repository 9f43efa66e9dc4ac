// Fires every skill of the content table in the situations most likely to lock the game up.

#include <gtest/gtest.h>

#include "engine/content.h"
#include "tools/harness/arranging.h"
#include "tools/harness/gestures.h"
#include "スクリプト/カードコントローラー.h"
#include "スクリプト/カードプレイ時の処理.h"
#include "スクリプト/スキルの処理.h"
#include "スクリプト/スキル効果/スキル効果.h"
#include "スクリプト/敵の処理.h"

namespace harness {
namespace {

using game::スキルの処理;
using game::状態;
using game::盤面;

// How the board stands when a skill is fired. The title becomes part of a test's name, so it must
// be unique and keep to letters, digits and underscores.
struct Situation {
  const char* title;
  bool full = false;
  bool doubled = false;
  bool linked = false;
};

std::vector<std::string> skillNames() {
  std::vector<std::string> names;
  for (const engine::Value& entry : engine::content("スキル")) {
    if (!entry["name"].asString().ends_with("チュートリアル")) names.push_back(entry["name"].asString());
  }
  return names;
}

// Gives the rows differing numbers: row 3 gets an ally of power 9, a hand card of power 3 and a
// count of 2 for both traps and poison, while in row 1 those two counts are 0.
void fillBoard() {
  for (const int row : game::全列) {
    const std::string type = game::タイプの種類.at(row);
    putEnemy(row, "", 20 * row).get<game::敵の処理>()->_プロテクション = row == 5;
    状態::_最後にプレイした列 = putAlly(row, {.power = 3 * row, .type = type, .fruits = {{"もも", "バナナ"}}});
    putHandCard(row, {.power = row, .type = game::タイプの種類.at(row + 2)});
    状態::_罠数[row] = 状態::_毒数[row] = row - 1;
  }
  状態::_最後にプレイしたカード = 盤面._味方の列[5]->_最後にプレイしたカード;
  状態::_このターン発動したスキル数 = 2;
  giveItem("特殊-ゴミ");
  putBossSkill("ステージ1A-射撃");
  giveSkill("Bコモン-AED", 盤面._スキルスロット);
  giveSkill("Aコモン-馬の加護", 盤面._スキルスロット);
  giveSkill("Dコモン-配当金", 盤面._使用済みスキル一覧);
}

/// Presses the buttons of whatever panels open, at random, until the board is back.
void answerPanels(Program& program) {
  engine::Random player;
  program.settle();
  // The limit turns a panel that keeps coming back into a failed check in fire() instead of an
  // endless loop.
  for (int presses = 0; topPanel() && presses < 100; ++presses) {
    auto controls = reachableControls();
    std::erase_if(controls, [](const auto& control) { return isBoundTo(*control, "_オプション表示"); });
    click(player.pick(controls));
    program.settle();
  }
}

void fire(const std::string& name, const Situation& situation) {
  Program program;
  startRun(program, {.leader = 4, .stage = 2});
  // Given before the named skill, so that the link is child 0 and the one fired below. Without a
  // link, child 0 is the named skill itself.
  if (situation.linked) giveSkill("Aアンコ-魔力連結", 盤面._スキルスロット);
  const auto skill = giveSkill(name, 盤面._スキルスロット).get<スキルの処理>();
  if (skill->チャージスキルである()) skill->チャージを(0);
  // Comes after the skill under test, as it puts two more into the same slots.
  if (situation.full) fillBoard();
  状態::_スキル2回発動 = situation.doubled;

  const Object first = 盤面._スキルスロット.child(0);
  int ends = 0;
  状態::_処理中 = true;
  first.get<スキルの処理>()->_スキル発動([&] {
    ++ends;
    状態::_処理中 = false;
    first.destroy();
  });
  answerPanels(program);

  // Holds for a doubled skill too: 0 means that control was never handed back, 2 that the callback
  // ran once for each firing.
  EXPECT_EQ(ends, 1);
  EXPECT_FALSE(topPanel()) << topPanel().name();
  EXPECT_FALSE(状態::_処理中 || 状態::_選択中 || 状態::_スキル発動中 || 状態::_効果によるイベント呼び出し);
  // Checked before the loop, which would pass over an empty hand without looking at a single card.
  ASSERT_EQ(game::控え().数(), 5);
  for (const game::対象 card : game::控え()) {
    EXPECT_TRUE(card.物().get<game::カードコントローラー>()->enabled()) << "hand " << card.列;
    EXPECT_EQ(card.場所().childCount(), 1) << "hand " << card.列;
  }
}

class EverySkill : public testing::TestWithParam<Situation> {};

TEST_P(EverySkill, EndsOnceAndFreesTheGame) {
  for (const std::string& name : skillNames()) {
    SCOPED_TRACE(name);
    // An exception fails the skill named in the trace, and the loop goes on to the next one.
    EXPECT_NO_THROW(fire(name, GetParam()));
  }
}

INSTANTIATE_TEST_SUITE_P(Skills, EverySkill,
                         testing::Values(Situation{"Bare"}, Situation{"BareDoubled", false, true},
                                         Situation{"Full", true}, Situation{"FullDoubled", true, true},
                                         Situation{"FullDoubledThroughALink", true, true, true}),
                         [](const auto& test) { return test.param.title; });

// A text that shows a bonus, the target row or a count of the run is wrong as soon as it changes, unless the row
// writes it anew.
TEST(Skills, EachHasAnEffectAndATextThatFollowsItsNumbers) {
  for (const std::string& name : skillNames()) {
    SCOPED_TRACE(name);
    const game::スキル効果* effect = game::効果表<game::スキル効果>::探す(name);
    // Has to end the test on failure, as effect is dereferenced just below.
    ASSERT_NE(effect, nullptr);
    const engine::Value& entry = engine::content("スキル", name);
    const bool live = static_cast<bool>(effect->文);
    EXPECT_TRUE(live || entry.has("text")) << "no text";
    // A row with a 文 of its own supplies the text, so the marks and bonuses below matter only
    // where the content's text is shown as it stands.
    if (live) continue;
    const game::Words text = entry["text"].asWords();
    for (const char* mark : {"{列}", "{発動数}", "{数}"}) {
      EXPECT_FALSE(game::含む(text.ja, mark) || game::含む(text.en, mark)) << mark << " stays as the content has it";
    }
    for (const char* bonus : {"bonus", "bonus2", "bonus3", "bonus4"}) {
      EXPECT_FALSE(entry.has(bonus)) << "its " << bonus << " never shows";
    }
  }
}

}  // namespace
}  // namespace harness
