/*
 * Puts every boss skill of the content table onto a running board and checks that turns still
 * finish, texts are filled in, amounts scale with the mode and random picks keep to their limits.
 * The tests share a fixture whose helpers place a skill by name and fill the board, and each
 * starts a run before it arranges anything. Skill names come from the content table, so a new
 * entry is covered by the table-driven tests without a change here.
 */
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "engine/content.h"
#include "tools/harness/arranging.h"
#include "tools/harness/gestures.h"
#include "スクリプト/アイテムの処理.h"
#include "スクリプト/ボススキル/ボススキル効果.h"
#include "スクリプト/ボススキルの処理.h"
#include "スクリプト/ボススキルの生成.h"

namespace harness {
namespace {

using game::ボススキルの処理;
using game::含む;
using game::状態;
using game::盤面;

class BossSkills : public testing::Test {
 protected:
  static std::vector<std::string> names() {
    std::vector<std::string> all;
    for (const engine::Value& entry : engine::content("ボススキル")) all.push_back(entry["name"].asString());
    return all;
  }

  static Ref<ボススキルの処理> put(const std::string& name) { return putBossSkill(name).get<ボススキルの処理>(); }

  // Gives effects something to act on in every row, along with an item, a skill and a last played
  // row. It needs a run already started, since it writes to that run's board.
  static void fillBoard() {
    for (const int row : game::全列) {
      putAlly(row, {.power = 200 + row,
                    .type = game::タイプの種類.at(row),
                    .fruits = {{game::果物の種類.at(row - 1), game::果物の種類.at(row + 1)}}});
      putEnemy(row, "", 10 + row);
    }
    giveItem("特殊-ゴミ");
    giveSkill("Aコモン-ボルト", 盤面._スキルスロット);
    状態::_最後にプレイした列 = 盤面._味方配置場所[2];
  }

  void expectEveryTurnToEnd(bool fullBoard) {
    for (const std::string& name : names()) {
      SCOPED_TRACE(name);
      startRun(program);
      状態::_所持コイン = 0;
      if (fullBoard) fillBoard();
      put(name);
      // Drops what the setup recorded, so that the effects checked below come from ending the
      // turn.
      program.forgetRecordings();
      endTurn();
      ASSERT_NO_THROW(program.settle());
      EXPECT_EQ(状態::_ターン数, 2);
      for (const std::string& effect : program.effects) EXPECT_TRUE(盤面._エフェクト一覧.find(effect)) << effect;
    }
  }

  Program program;
};

TEST_F(BossSkills, TheTurnEndsOnAnEmptyBoard) { expectEveryTurnToEnd(false); }
TEST_F(BossSkills, TheTurnEndsOnAFullBoard) { expectEveryTurnToEnd(true); }

TEST_F(BossSkills, EachHasAnEffectAndAWholeTextWithItsAmountsAndFruits) {
  startRun(program);
  for (const std::string& name : names()) {
    SCOPED_TRACE(name);
    const auto* row = game::ボススキルの表::探す(name);
    ASSERT_NE(row, nullptr);
    const auto card = put(name);
    if (row->文) {
      // The amount is positive exactly when the Japanese text has a placeholder for it, so neither
      // an unused amount nor an unfilled placeholder passes.
      EXPECT_EQ(card->_ボススキルダメージ > 0, 含む(row->文.ja, "{ダメージ}") || 含む(row->文.ja, "{軽減前}"));
      EXPECT_EQ(card->_ボススキルバフ > 0, 含む(row->文.ja, "{バフ}"));
    }
    const engine::Words words = card->_スキル効果テキスト->words();
    for (const std::string& text : {words.ja, words.en}) {
      EXPECT_FALSE(text.empty());
      EXPECT_EQ(text.find_first_of("{}[|]"), std::string::npos) << text;
      // A double space must appear exactly when the card shows a fruit sprite, in both languages.
      EXPECT_EQ(含む(text, "  "), card->_果物->sprite != "blank") << text;
    }
  }
}

TEST_F(BossSkills, EachBossOffersItsOwnAndNoneIsForgotten) {
  startRun(program);
  std::map<std::string, std::set<std::string>> bossesOf;
  for (const engine::Value& boss : engine::content("ボス")) {
    状態::_現在のボス名 = boss["name"].asString();
    状態::_ステージ番号 = 状態::_現在のボス名 == "ラスボス" ? 6 : 1;
    for (int draw = 0; draw < 200; ++draw) {
      // The 200 draws cycle through turns 1 to 5, 40 draws for each.
      状態::_ターン数 = 1 + draw % 5;
      // Without this, child(0) below could still be the card of an earlier draw.
      removeChildren(盤面._ボススキル);
      盤面.係<game::ボススキルの生成>()->_ボススキルの生成();
      if (const Object card = 盤面._ボススキル.child(0)) bossesOf[card.name()].insert(状態::_現在のボス名);
    }
  }
  std::set<std::string> scheduled;
  for (const engine::Value& boss : engine::content("ボス")) {
    for (const engine::Value& turn : boss["skills"].asList()) {
      for (const engine::Value& skill : turn.asList()) scheduled.insert(skill.asString());
    }
  }
  for (const std::string& name : scheduled) EXPECT_TRUE(bossesOf.contains(name)) << name << " was never drawn";
  // Together with the loop above, equal sizes mean that nothing outside the schedule was drawn.
  EXPECT_EQ(bossesOf.size(), scheduled.size());
  for (const auto& [name, bosses] : bossesOf) EXPECT_EQ(bosses.size(), 1) << name;
}

TEST_F(BossSkills, HarderModesScaleTheAmountsRoundingUp) {
  for (const auto& [mode, damage] : {std::pair{"ノーマル", 5}, {"トゥルー", 7}, {"ハード", 8}}) {
    startRun(program, {.mode = mode});
    // Changes the listed skill before put() makes the card, so the expected values all start from
    // 5.
    盤面._ボススキル一覧.find("ステージ1A-射撃").get<ボススキルの処理>()->_ボススキルダメージ = 5;
    const auto card = put("ステージ1A-射撃");
    EXPECT_EQ(card->_ボススキルダメージ, damage) << mode;
    EXPECT_EQ(card->_ボススキルバフ, 0) << mode;
  }
}

TEST_F(BossSkills, DrawnTargetsDiffer) {
  startRun(program);
  std::set<int> sacrificeRows;
  for (int draw = 0; draw < 50; ++draw) {
    const auto rows = put("ステージ2B-突撃");
    EXPECT_NE(rows->_ランダムな列, rows->_ランダムな列2);
    const auto fruits = put("ステージ3B-チーズバーガー");
    EXPECT_NE(fruits->_果物->sprite, fruits->_果物2->sprite);
    const auto types = put("ステージ6-致死薬")->_ランダムなタイプ;
    EXPECT_EQ(std::set(types.begin(), types.end()).size(), 4);
    sacrificeRows.insert(put("ステージ5C-人身御供")->_ランダムな列);
  }
  // Fifty draws must reach each of these three rows and no other.
  EXPECT_EQ(sacrificeRows, (std::set{2, 3, 4}));
}

TEST_F(BossSkills, SmokeBallsVoidOneInThreeHoweverManyAreHeld) {
  startRun(program);
  game::アイテムの処理::_煙玉 = 2;
  const auto card = put("ステージ1B-怨恨1");
  int voided = 0;
  for (int firing = 0; firing < 900; ++firing) {
    card->_ボススキル発動();
    // Reads and clears the flag in one step, so one voided firing isn't counted again on the next.
    if (std::exchange(状態::_このターンのボススキル無効, false)) ++voided;
  }
  // A third of 900 is 300, and the standard deviation is about 14, so 50 leaves room for chance.
  EXPECT_NEAR(voided, 300, 50);
  // Each firing that isn't voided takes 2 coins: with 300 voided, the total is -1200.
  EXPECT_EQ(状態::_このターンの追加コイン, -2 * (900 - voided));
}

}  // namespace
}  // namespace harness
