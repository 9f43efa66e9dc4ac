/*
 * Opens event panels in a run and checks that their buttons lead back to the turn and that choices
 * pay what they should. A test arranges the board, opens a panel, presses a button and lets the
 * game settle; `leave` then closes what remains, and `gains` measures the change. The game state
 * is shared by all of these helpers, so the board is arranged anew before each opening in a loop.
 */
#include <gtest/gtest.h>

#include "engine/content.h"
#include "tools/harness/arranging.h"
#include "tools/harness/gestures.h"
#include "スクリプト/イベントスクリプト/宝箱を発見した.h"
#include "スクリプト/イベントスクリプト/忘却の書を発見した.h"
#include "スクリプト/イベントスクリプト/流れ星を発見した.h"
#include "スクリプト/カードの処理.h"
#include "スクリプト/対象.h"

namespace harness {
namespace {

using namespace game;

// Leaves the enemies as they stand. Life is set to 1, the least that `leave` accepts, so a choice
// that ends up costing a life fails there.
void beDestitute() {
  状態::_所持コイン = 状態::_信用ポイント = 0;
  状態::_ライフポイント = 状態::_ターン数 = 1;
  for (const Object holder :
       {盤面._アイテムスロット, 盤面._スキルスロット, 盤面._未使用スキル一覧, 盤面._使用済みスキル一覧}) {
    removeChildren(holder);
  }
  for (const int row : 全列) {
    removeAlly(row);
    removeChildren(盤面._控え場所[row]);
  }
}

// Starts from the destitute board so that no skills, items or cards of the last round remain. The
// amounts are the baseline of `gains`: five hand cards of 5 make 25, five enemies of 20 make 100.
// Change both together.
void beRich() {
  beDestitute();
  状態::_所持コイン = 30;
  状態::_信用ポイント = 100;
  状態::_ライフポイント = 状態::_ターン数 = 3;
  for (const char* word : レアリティの種類) {
    giveSkill(名前で絞る(盤面._スキル一覧, word).front().name(), 盤面._未使用スキル一覧);
  }
  for (const char* word : {"スケスケメガネ", "爆竹", "アンコ", "レア", "のジェム"}) {
    giveItem(名前で絞る(盤面._アイテム一覧, word).front().name());
  }
  giveItem("特殊-呪われし兜");
  for (const int row : 全列) {
    putAlly(row, {.power = 20});
    putHandCard(row, {.power = 5});
    putEnemy(row, "", 20);
  }
}

// Keeps the order of `reachableControls`, since callers pick by index. Controls without a binding,
// and those that hide the event or open the options, don't count as choices.
std::vector<Ref<engine::Control>> choices() {
  auto controls = reachableControls();
  std::erase_if(controls, [](const auto& control) {
    return control->bindings.empty() || isBoundTo(*control, "_イベント非表示") ||
           isBoundTo(*control, "_オプション表示") || !isWithin(control.object(), topPanel());
  });
  return controls;
}

/// Leaves a second screen, or a panel whose button was rightly ignored, by the last button that is left.
void leave(Program& program) {
  if (topPanel()) {
    ASSERT_FALSE(choices().empty());
    click(choices().back());
    program.settle();
  }
  ASSERT_FALSE(topPanel());
  ASSERT_FALSE(状態::_処理中 || 状態::_選択中 || 状態::_イベント終了中);
  ASSERT_GE(状態::_ライフポイント, 1);
  ASSERT_EQ(控え().数(), 5);
}

void sweep(void (*arrange)()) {
  Program program;
  startRun(program);
  std::vector<Object> panels = 盤面._イベント一覧.children();
  panels.push_back(盤面._特殊イベント一覧.find("タマちゃんの宝箱"));
  std::size_t listed = 1;
  for (const engine::Value& event : engine::content("イベント")) listed += event["panels"].asList().size();
  ASSERT_EQ(panels.size(), listed) << "a panel of the table was not laid out";
  for (const Object panel : panels) {
    // The number of choices is known only once the panel is open, so the count starts at 1 to let
    // the first pass in. With three choices, pass 0 sets it to 3, and passes 1 and 2 follow.
    for (std::size_t button = 0, count = 1; button < count; ++button) {
      SCOPED_TRACE(panel.name() + ", button " + std::to_string(button + 1));
      arrange();
      openPanel(program, panel.name());
      count = choices().size();
      ASSERT_GE(count, 2U);
      // Keeps the index in range if the panel now opens with fewer choices: button 2 against a
      // count of 2 clicks index 1.
      click(choices().at(std::min(button, count - 1)));
      program.settle();
      // An ASSERT that fails inside `leave` returns from `leave` alone; the wrapper ends the sweep
      // too.
      ASSERT_NO_FATAL_FAILURE(leave(program));
    }
  }
}

TEST(Events, EveryButtonLeadsBackToTheTurnOfAPlayerWithNothing) { sweep(beDestitute); }
TEST(Events, EveryButtonLeadsBackToTheTurnOfAPlayerWithPlenty) { sweep(beRich); }

TEST(Events, OblivionForgetsTheVeryCopyThatItShows) {
  Program program;
  startRun(program);
  for (int i = 0; i < 5; ++i) giveSkill("Aコモン-錬金術", 盤面._スキルスロット).setOpacity(0.5F);  // not on offer
  for (int i = 0; i < 30; ++i) giveSkill("Aコモン-ボルト", 盤面._未使用スキル一覧);
  const Object first = 盤面._未使用スキル一覧.child(0);
  openPanel(program, "コモンイベント2");
  const auto offers = topPanel().get<忘却の書を発見した>()->忘れるスキル;
  // The thirty copies share one name, so a removal by name could hit the first. The test takes an
  // offer that is not the first copy, then expects that one gone and the first still there.
  const bool takeSecond = offers[0] == first;
  press(takeSecond ? "_2つ目を忘却" : "_1つ目を忘却");
  program.settle();
  EXPECT_FALSE(offers[takeSecond ? 1 : 0]);
  EXPECT_TRUE(first);
}

/// What has changed since `beRich`, like "coins+3".
std::string gains() {
  std::string text;
  const auto note = [&text](const char* what, int change) {
    if (change != 0) text += fmt::format("{}{:+}", what, change);
  };
  note("coins", 状態::_所持コイン - 30);
  note("trust", 状態::_信用ポイント - 100);
  note("life", 状態::_ライフポイント - 3);
  note("hand", 控え().合計パワー() - 25);
  note("enemies", 敵().合計パワー() - 100);
  // Reading the flag also clears it, which `beRich` does not do; otherwise one "void" would show
  // up in later rounds too.
  if (std::exchange(状態::_このターンのボススキル無効, false)) text += "void";
  return text;
}

TEST(Events, EveryChestContentPaysOut) {
  std::vector<std::pair<std::string, std::string>> contents{{"癒しのハーブ", "life+1"},
                                                            {"パンドラの霊魂", "coins+10trust-10"},
                                                            {"古の秘宝", "hand+5"},
                                                            {"古の大秘宝", "hand+10"},
                                                            {"空っぽ", ""}};
  for (int n = 1; n <= 8; ++n) {
    contents.emplace_back(fmt::format("お宝 Lv{}", n), fmt::format("coins+{}", n));
    contents.emplace_back(fmt::format("知恵の実 Lv{}", n), fmt::format("trust+{}", n));
    contents.emplace_back(fmt::format("不思議な水 Lv{}", n), fmt::format("hand+{}", 5 * n));
    contents.emplace_back(fmt::format("気合の種 Lv{}", n), fmt::format("hand+{}", 2 * n));
  }
  Program program;
  startRun(program);
  const int power = カードのパワー(cardTemplate("コモン-にわか"));
  for (const auto& [name, expected] : contents) {
    beRich();
    openPanel(program, "レアイベント14");
    const auto chest = topPanel().get<宝箱を発見した>();
    chest->_中身[0] = chest->_宝箱の中身.find(name).spawn(chest->_選択肢[0]);
    chest->_種類[0] = "その他";
    press("_1つ目を開ける");
    program.settle();
    EXPECT_EQ(gains(), expected) << name;
    leave(program);
  }
  // `gains` looks only at the board and the counters, so the template's own power is compared
  // across the whole loop.
  EXPECT_EQ(カードのパワー(cardTemplate("コモン-にわか")), power + 3);
}

/// Makes that wish until it comes true, and tells what it gave.
std::string grant(Program& program, const std::string& name) {
  for (int attempt = 0; attempt < 60; ++attempt) {
    beRich();
    openPanel(program, "レアイベント24");
    const int items = 盤面._アイテムスロット.childCount();
    const auto star = topPanel().get<流れ星を発見した>();
    star->願い[0] = star->_願い一覧.find(name);
    press("_1つ目を選択");
    program.settle();
    std::string gain = gains();
    // Items and skills are told by rarity and come before the plain gains, which don't record
    // them.
    if (盤面._アイテムスロット.childCount() > items) {
      return std::string("item ") + レアリティの種類.at(レアリティの番号(盤面._アイテムスロット.child(0).name()));
    }
    if (topPanel()) {
      press("_習得する");
      program.settle();
      // `beRich` deals one skill for each rarity first, so index 4 is the fifth skill, the one
      // just learned.
      return std::string("skill ") + レアリティの種類.at(レアリティの番号(所持スキル().at(4).name()));
    }
    if (!gain.empty()) return gain;
  }
  return "nothing";
}

TEST(Events, EveryWishPaysOut) {
  // The names in a group share its four rewards, picked by the number after the dash: "レア75-3" is
  // in the third group and expects "skill レア".
  const std::vector<std::pair<std::vector<std::string>, std::array<std::string, 4>>> groups{
      {{"コモン100"}, {"skill コモン", "coins+1", "hand+5", "enemies-5"}},
      {{"コモン75", "レア100"}, {"item コモン", "skill アンコ", "coins+3", "trust+4"}},
      {{"コモン50", "レア75"}, {"life+1", "item アンコ", "skill レア", "coins+5"}},
      {{"コモン25", "レア50"}, {"void", "coins+7", "item レア", "skill レジェンド"}},
      {{"レア25"}, {"item レジェンド", "void", "coins+9", "enemies-20"}}};
  Program program;
  startRun(program);
  for (const auto& [names, rewards] : groups) {
    for (const std::string& group : names) {
      for (int n = 1; n <= 4; ++n) {
        const std::string name = fmt::format("{}-{}", group, n);
        EXPECT_EQ(grant(program, name), rewards.at(n - 1)) << name;
      }
    }
  }
}

}  // namespace
}  // namespace harness
