// Which skill templates a run keeps for its leader, in the catalogue and in the list of owned skills.

#include <gmock/gmock.h>

#include "engine/json.h"
#include "engine/world.h"
#include "tools/harness/arranging.h"
#include "スクリプト/スキルの生成.h"
#include "スクリプト/スキル情報の生成.h"
#include "スクリプト/セーブとロードの処理.h"
#include "スクリプト/メニュー/メニューマネジャー.h"
#include "スクリプト/盤面.h"

namespace harness {
namespace {

using game::盤面;

/// How many templates of each pool, by the letter of their keys, a holder has.
std::array<int, 4> poolSizes(Object holder) {
  std::array<int, 4> sizes{};
  for (const Object skill : holder.children()) {
    if (!skill.name().ends_with("チュートリアル")) ++sizes.at(skill.name().front() - 'A');
  }
  return sizes;
}

std::array<std::size_t, 4> listSizes(const std::array<std::vector<Object>*, 4>& lists) {
  std::array<std::size_t, 4> sizes{};
  for (std::size_t i = 0; i < sizes.size(); ++i) sizes.at(i) = lists.at(i)->size();
  return sizes;
}

TEST(SkillPools, EachLeaderKeepsItsOwnPoolAndTheFifthKeepsAll) {
  for (int leader = 0; leader <= 4; ++leader) {
    SCOPED_TRACE(leader);
    Program program;
    startRun(program, {.leader = leader});
    const auto filler = 盤面.係<game::スキルの生成>();
    const auto list = 盤面._進行パネル一覧.find("スキル情報").get<game::スキル情報の生成>();
    const std::array<int, 4> catalogue = poolSizes(盤面._スキル一覧);
    const std::array<int, 4> displayCards = poolSizes(盤面._スキル情報一覧);
    EXPECT_EQ(displayCards, catalogue);
    for (int pool = 0; pool < 4; ++pool) {
      SCOPED_TRACE(pool);
      const bool kept = leader == 4 || pool == leader;
      EXPECT_EQ(catalogue.at(pool) > 0, kept);
      EXPECT_EQ(listSizes(filler->プール()).at(pool), static_cast<std::size_t>(catalogue.at(pool)));
      EXPECT_EQ(listSizes(list->プール()).at(pool), static_cast<std::size_t>(catalogue.at(pool)));
    }
    // Whatever the pools hold are the templates themselves.
    for (const std::vector<Object>* pool : filler->プール()) {
      for (const Object skill : *pool) EXPECT_EQ(skill.parent(), 盤面._スキル一覧) << skill.name();
    }
  }
}

TEST(SkillPools, TheTutorialKeepsItsOwnSkillAndListsAllFourPools) {
  Program program;
  program.launch();
  game::メニューマネジャー::_使用リーダー = 1;
  engine::loadScene("チュートリアル");
  program.settle();
  EXPECT_TRUE(盤面._スキル一覧.find("Aコモン-馬の加護チュートリアル"));
  const std::array<int, 4> catalogue = poolSizes(盤面._スキル一覧);
  EXPECT_EQ(catalogue.at(0), 0);
  EXPECT_GT(catalogue.at(1), 0);
  for (const int displayCards : poolSizes(盤面._スキル情報一覧)) EXPECT_GT(displayCards, 0);
}

/// Enters the run from that save, and tells what the game reported on the way.
std::string resume(const engine::Value& save) {
  for (const auto& [key, value] : save.asRecord()) engine::saves().set(key, value);
  testing::internal::CaptureStderr();
  game::セーブとロードの処理::_ロードする = true;
  engine::loadScene("メインゲーム");
  wait(1);
  return testing::internal::GetCapturedStderr();
}

TEST(SkillPools, AResumedRunKeepsItsPoolButNotOneThatLacksATemplateOfIt) {
  Program program;
  startRun(program, {.leader = 2});
  const std::string own = 盤面._スキル一覧.child(3).name();
  const std::array<int, 4> kept = poolSizes(盤面._スキル一覧);
  const engine::Value good = autosave(program);

  EXPECT_EQ(resume(good), "");
  EXPECT_EQ(poolSizes(盤面._スキル一覧), kept);
  EXPECT_TRUE(盤面.係<game::スキルの生成>()->_スキルA.empty());

  std::string bad = engine::json::write(good);
  const std::string firstGone = R"("gone":[")";
  bad.insert(bad.find(firstGone) + firstGone.size(), own + R"(",")");
  // Once one of its own is missing, no template may be: the first that the catalogue was built with is named.
  EXPECT_THAT(resume(engine::json::parse(bad)), testing::HasSubstr("スキル一覧 lacks"));
}

}  // namespace
}  // namespace harness
