/*
 * Checks items against the effect tables that are looked up by item name. Giving and then removing
 * an item must change and restore the passive state, the turn tables must agree with the Japanese
 * item texts, and a stolen item must lose its effect while a panel shows it. The text check reads
 * content and tables alone, without starting a run.
 */
#include <gtest/gtest.h>

#include "engine/archive.h"
#include "engine/content.h"
#include "tools/harness/arranging.h"
#include "スクリプト/アイテムの処理.h"
#include "スクリプト/アイテム効果/アイテム効果.h"
#include "スクリプト/アイテム消去.h"
#include "スクリプト/カードの処理.h"
#include "スクリプト/対象.h"

namespace harness {
namespace {

using namespace game;

/// Everything that a passive effect may change.
engine::Value::List passiveState() {
  engine::Value::List state{engine::archive::storeFields(アイテムの処理::classType()),
                            engine::archive::storeFields(ゲームマネジャー::classType())};
  for (const Object card : 盤面._カード一覧.children()) state.emplace_back(カードのパワー(card));
  return state;
}

TEST(Items, ChangeSomethingWhileHeldExactlyWhenTheyHaveAPassiveRowAndUndoIt) {
  Program program;
  startRun(program);
  // Taken once for the whole loop, so an item that leaves something behind also fails the
  // comparisons of those after it.
  const auto before = passiveState();
  for (const Object original : 盤面._アイテム一覧.children()) {
    // A change made on gaining an item would show up here without a passive row, so items with
    // such a row are left out.
    if (効果表<獲得時効果>::探す(original.name()) != nullptr) continue;
    const Object item = giveItem(original.name());
    EXPECT_EQ(passiveState() != before, 効果表<常時効果>::探す(original.name()) != nullptr) << original.name();
    removeNow(item);
    EXPECT_TRUE(passiveState() == before) << original.name();
  }
}

TEST(Items, ActAtTheTimesThatTheirTextsName) {
  for (const engine::Value& entry : engine::content("アイテム")) {
    const std::string& name = entry["name"].asString();
    if (name == "レジェンド-ショーケース") continue;  // speaks of the others
    const std::string text = entry["text"].asWords().ja;
    EXPECT_EQ(効果表<ターン開始前効果>::探す(name) != nullptr, 含む(text, "ターン開始時")) << name;
    EXPECT_EQ(効果表<ターン終了時効果>::探す(name) != nullptr, 含む(text, "ターン終了時")) << name;
  }
}

TEST(Items, AStolenItemIsUndoneAndShownForAWhile) {
  Program program;
  startRun(program);
  アイテム消去::アイテムを奪う(giveItem("コモン-爆竹"));
  wait(2.4);
  EXPECT_EQ(アイテムの処理::_爆竹, 0);
  EXPECT_TRUE(含む(visibleText(topPanel()), "爆竹"));
  // The panel has to close between 2.4 and 2.6 seconds after the theft.
  wait(0.2);
  EXPECT_FALSE(topPanel());
  EXPECT_TRUE(状態::_アイテム消去処理中);
}

}  // namespace
}  // namespace harness
