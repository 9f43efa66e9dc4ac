// While the next scene is built a part at a time, the window shows the scene that was left, still moving.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <variant>

#include "engine/content.h"
#include "engine/drawing.h"
#include "engine/world.h"
#include "scenes/kit.h"
#include "scenes/motion.h"
#include "tools/harness/arranging.h"
#include "tools/harness/gestures.h"
#include "tools/harness/program.h"
#include "スクリプト/イベントスクリプト/特殊/初期スキル習得.h"
#include "スクリプト/ゲームマネジャー.h"
#include "スクリプト/セーブとロードの処理.h"
#include "スクリプト/メニュー/メニューマネジャー.h"

namespace harness {
namespace {

using engine::Object;
using scenes::bob;
using scenes::breathe;
using scenes::flourish;
using scenes::group;
using scenes::picture;
using scenes::square;

/// Something of every kind of motion that is told from the clock alone, one inside another, beside what stands still.
void buildDrifting(Object root) {
  picture(root, "still", "ui/plate", square(-600, 0, 200));
  const Object panel = flourish(group(root, "panel", {100, 50}), {.seconds = 0.5F, .from = {0, -80}, .scale = 0.8F},
                                {.seconds = 2, .reach = {0, 10}, .scale = 0.02F});
  panel.setRotation(8);
  bob(picture(panel, "fruit", "果物/もも", square(-100, 0, 120)), 14, 0.7F);
  breathe(picture(panel, "glow", "ui/glow", square(150, 20, 160)), 0.1F, 1.3F);
  scenes::label(panel, "caption", scenes::same("Loading"), {0, -120, 400, 60});
}

engine::DrawList drawList() {
  engine::DrawList list;
  engine::collectDrawList(list);
  return list;
}

struct Pose {
  engine::Transform transform;
  float alpha = 0;
};

Pose poseOf(const std::variant<engine::Quad, engine::TextRun>& item) {
  if (const auto* quad = std::get_if<engine::Quad>(&item)) return {quad->transform, quad->colour.a};
  const auto& run = std::get<engine::TextRun>(item);
  return {run.transform, run.tint.a};
}

void expectAlike(const engine::DrawList& curtain, const engine::DrawList& scene) {
  ASSERT_EQ(curtain.size(), scene.size());
  for (std::size_t i = 0; i < scene.size(); ++i) {
    SCOPED_TRACE(i);
    const Pose want = poseOf(scene[i]);
    const Pose got = poseOf(curtain[i]);
    for (const auto& [a, b] :
         {std::pair{got.transform.xAxis, want.transform.xAxis}, std::pair{got.transform.yAxis, want.transform.yAxis},
          std::pair{got.transform.origin * 0.01F, want.transform.origin * 0.01F}}) {
      EXPECT_NEAR(a.x, b.x, 1e-3);
      EXPECT_NEAR(a.y, b.y, 1e-3);
    }
    EXPECT_NEAR(got.alpha, want.alpha, 1e-4);
  }
}

TEST(Curtain, MovesWhatDriftsAsTheSceneWouldHave) {
  Program program;
  engine::registerScene("drifting", buildDrifting);
  engine::loadScene("drifting");
  wait(0.1);  // into the panel's entrance, where position, scale and opacity all change
  engine::Curtain curtain;
  curtain.capture();
  const engine::DrawList first = drawList();
  ASSERT_EQ(first.size(), 4);
  double seconds = 0;
  for (const int frames : {0, 1, 5, 24, 60, 300}) {
    SCOPED_TRACE(seconds);
    for (int frame = 0; frame < frames; ++frame) engine::step();
    seconds += frames * engine::stepSeconds;
    engine::DrawList list;
    curtain.frameAfter(seconds, list);
    expectAlike(list, drawList());
  }
  engine::DrawList later;
  curtain.frameAfter(0.5, later);
  EXPECT_FALSE(later == first);
}

TEST(Curtain, StaysUpOnlyWhileTheNextSceneIsBuiltInParts) {
  Program program;
  engine::registerScene("drifting", buildDrifting);
  engine::registerScene("next", [](Object root) { picture(root, "backdrop", "ui/plate", scenes::wholeScreen); });
  for (const bool inParts : {true, false}) {
    SCOPED_TRACE(inParts ? "in parts" : "whole");
    engine::buildScenesInParts(inParts);
    engine::loadScene("drifting");
    wait(0.3);
    const engine::DrawList left = drawList();
    engine::loadScene("next");
    engine::step();
    EXPECT_EQ(engine::curtain().empty(), !inParts);
    if (inParts) {
      // As the scene was at the end of the step that left it.
      engine::DrawList shown;
      engine::curtain().frameAfter(0, shown);
      EXPECT_EQ(shown.size(), left.size());
      engine::DrawList later;
      engine::curtain().frameAfter(0.2, later);
      EXPECT_FALSE(later == shown);  // the fruit has bobbed
    }
    while (engine::buildingScene()) engine::step();
  }
  engine::buildScenesInParts(false);
}

TEST(Drawing, WhatStandsTransparentIsListedAheadAndNotDrawn) {
  Program program;
  engine::registerScene("fading", [](Object root) {
    picture(root, "shown", "ui/plate", square(0, 0, 100));
    const Object unseen = group(root, "unseen");
    unseen.setOpacity(0);
    picture(unseen, "soon", "ui/glow", square(0, 0, 100));
    // A transparent list, as the menu's card list stands for its first step: only what its mask would show.
    const Object made = scenes::scrollList(unseen, "made", {0, 300, 400, 200}, 1, {400, 200});
    picture(made, "top", "ui/plate", square(0, 0, 100));
    picture(made, "further", "ui/sparkle", square(0, 0, 100));
    picture(scenes::hidden(group(root, "away")), "inactive", "ui/rays", square(0, 0, 100));
    // A screen that may come next: what its mask would show, and none of what is hidden within it.
    const Object next = scenes::hidden(group(root, "next"));
    next.setForeseen(true);
    const Object list = scenes::scrollList(next, "list", {0, 0, 400, 200}, 1, {400, 200});
    picture(list, "first", "ui/round", square(0, 0, 100));
    picture(list, "below", "ui/halo", square(0, 0, 100));
    picture(scenes::hidden(group(next, "within")), "hidden", "ui/ribbon", square(0, 0, 100));
  });
  engine::loadScene("fading");
  wait(0.1);
  engine::DrawList list;
  engine::DrawList ahead;
  engine::collectDrawList(list, &ahead);
  const auto sprites = [](const engine::DrawList& items) {
    std::string all;
    for (const auto& item : items) {
      if (const auto* quad = std::get_if<engine::Quad>(&item)) all += quad->sprite + " ";
    }
    return all;
  };
  EXPECT_EQ(sprites(list), "ui/plate ");
  EXPECT_EQ(sprites(ahead), "ui/glow ui/plate ui/bar ui/round ");
}

/// The sprites that a frame draws, and those that it wants ahead.
std::pair<std::set<std::string>, std::set<std::string>> spritesNow() {
  engine::DrawList list;
  engine::DrawList ahead;
  engine::collectDrawList(list, &ahead);
  std::pair<std::set<std::string>, std::set<std::string>> sprites;
  for (const auto& item : list) {
    if (const auto* quad = std::get_if<engine::Quad>(&item)) sprites.first.insert(quad->sprite);
  }
  for (const auto& item : ahead) sprites.second.insert(std::get<engine::Quad>(item).sprite);
  return sprites;
}

/// The pictures of what stands transparent or is foreseen, which the window decodes before they show.
std::vector<std::string> spritesAhead() {
  engine::DrawList list;
  engine::DrawList ahead;
  engine::collectDrawList(list, &ahead);
  std::vector<std::string> sprites;
  for (const auto& item : ahead) sprites.push_back(std::get<engine::Quad>(item).sprite);
  return sprites;
}

/// The texts of what is foreseen, as the window letters them ahead, a little a pass.
std::vector<std::string> textsForeseen() {
  engine::DrawList list;
  engine::DrawList ahead;
  engine::DrawList foreseen;
  engine::collectDrawList(list, &ahead, true, &foreseen);
  std::vector<std::string> lettered;
  for (const auto& item : foreseen) lettered.push_back(std::get<engine::TextRun>(item).text);
  return lettered;
}

/// As a player starts one: from the title to the menu, and its start button, until the board stands.
void startNewRunFromTheMenu(Program& program) {
  program.launch();
  game::メニューマネジャー::_チュートリアル済み = true;
  press("タイトル画面::_クリック");
  program.settle();
  press("_メインゲームへ");
  program.settle();
}

TEST(Drawing, EachScreenOfTheMenuHasThePicturesOfItsFirstFrameAheadAndSoHasTheWayBack) {
  Program program;
  startRun(program);  // the first launch would go to the tutorial
  program.restart();
  press("タイトル画面::_クリック");
  program.settle();
  for (const char* opening : {"_カード確認を表示", "_スキル辞典を表示"}) {
    SCOPED_TRACE(opening);
    for (const char* handler : {opening, "_メニュー画面を表示"}) {
      const auto [before, ahead] = spritesNow();
      press(handler);
      harness::step();
      const auto [shown, _] = spritesNow();
      for (const std::string& sprite : shown) {
        EXPECT_TRUE(before.contains(sprite) || ahead.contains(sprite)) << handler << ": " << sprite;
      }
      EXPECT_GT(shown.size(), 10);
      program.settle();
    }
  }
}

TEST(Drawing, TheNextStagesPicturesAreAheadWhileTheDefeatedBossIsShown) {
  Program program;
  startRun(program, {.stage = 4, .turn = 5});
  openPanel(program, "ボス撃退");
  engine::DrawList list;
  engine::DrawList ahead;
  engine::collectDrawList(list, &ahead);
  std::vector<std::string> sprites;
  for (const auto& item : ahead) sprites.push_back(std::get<engine::Quad>(item).sprite);
  std::vector<std::string> wanted{"背景/5"};
  for (const engine::Value& row : engine::content("ボス")) {
    if (row["stage"].asInt() == 5) wanted.push_back("ボス/" + row["name"].asString());
  }
  ASSERT_EQ(wanted.size(), 4);
  for (const std::string& sprite : wanted)
    EXPECT_EQ(std::ranges::count(sprites, sprite), sprite == "背景/5" ? 1 : 2) << sprite;
}

TEST(Drawing, TheStagesLastTurnHasThePicturesAndTextsOfThePanelsThatEndItAhead) {
  Program program;
  startRun(program, {.stage = 2, .turn = 4, .boss = "ドドロ"});
  EXPECT_EQ(std::ranges::count(spritesAhead(), "進行パネル/トロフィー"), 0);
  EXPECT_EQ(std::ranges::count(textsForeseen(), "ボス撃退！"), 0);
  startRun(program, {.stage = 2, .turn = 5, .boss = "ドドロ"});
  EXPECT_GT(std::ranges::count(textsForeseen(), "ボス撃退！"), 0);
  {
    // The clear's heading grows in from twice its size, and its first frames are stretched from a lettering as large.
    engine::DrawList list;
    engine::DrawList ahead;
    engine::DrawList foreseen;
    engine::collectDrawList(list, &ahead, true, &foreseen);
    std::set<float> zooms;
    for (const auto& item : foreseen) {
      const auto& run = std::get<engine::TextRun>(item);
      if (run.text == "ゲームクリア！")
        zooms.insert(std::round(std::sqrt(std::abs(run.transform.determinant())) * 100));
    }
    ASSERT_EQ(zooms.size(), 2U);
    EXPECT_EQ(*zooms.rbegin(), 2 * *zooms.begin());
  }
  const std::vector<std::string> sprites = spritesAhead();
  for (const std::string& sprite :
       std::vector<std::string>{"進行パネル/トロフィー", "進行パネル/目回し",
                                "リーダー/" + game::メニューマネジャー::リーダー名(), "ボス/ドドロ"}) {
    EXPECT_GT(std::ranges::count(sprites, sprite), 0) << sprite;
  }
}

TEST(Drawing, ANewRunsStartHasItsFirstSkillsAndFirstHandAheadAndAResumedBoardNot) {
  Program program;
  const auto ahead = [](const std::string& sprite) {
    engine::DrawList list;
    engine::DrawList ahead;
    engine::collectDrawList(list, &ahead);
    return std::ranges::count_if(ahead,
                                 [&](const auto& item) { return std::get<engine::Quad>(item).sprite == sprite; });
  };
  // A skill as it is offered, a card's frame and the badge of a levelled one.
  const std::vector<std::string> wanted{"枠/情報-コモン", "枠/カード-コモン", "盤/レベル"};
  startNewRunFromTheMenu(program);
  ASSERT_EQ(engine::sceneName(), "メインゲーム");
  ASSERT_TRUE(game::状態::_スタート処理中);
  for (const std::string& sprite : wanted) EXPECT_GT(ahead(sprite), 0) << sprite;

  // The same run resumed from its save: its board starts so too for a moment, and goes on to none of them.
  startRun(program);
  autosave(program);
  game::セーブとロードの処理::_ロードする = true;
  engine::loadScene("メインゲーム");
  wait(0.2F);
  ASSERT_TRUE(game::状態::_スタート処理中);
  for (const std::string& sprite : wanted) EXPECT_EQ(ahead(sprite), 0) << sprite;
}

TEST(Drawing, EachOfTheFirstSkillsPanelsFindsThePicturesAndTextsOfItsOffersAhead) {
  Program program;
  startNewRunFromTheMenu(program);
  wait(2);  // until the boss's arrival takes a tap
  press("クリック");
  wait(0.7F);  // its wash fades and the enemies come; the first panel opens 0.6 s later
  for (int n = 1; n <= 3; ++n) {
    SCOPED_TRACE(n);
    const std::vector<std::string> sprites = spritesAhead();
    const std::vector<std::string> texts = textsForeseen();

    const std::string name = "初期スキル習得" + std::to_string(n);
    for (int step = 0; step < 120 && topPanel().name() != name; ++step) wait(1.0 / 60);
    ASSERT_EQ(topPanel().name(), name);
    wait(0.1F);  // it draws its offers as it opens
    const auto panel = topPanel().get<game::初期スキル習得>();
    ASSERT_TRUE(panel);
    for (const Object offer : panel->_スキル) {
      SCOPED_TRACE(offer.name());
      EXPECT_GT(std::ranges::count(sprites, "スキル/" + offer.name()), 0);
      EXPECT_GT(std::ranges::count(texts, offer.find("テキスト（スキル名）").get<engine::Text>()->get()), 0);
      EXPECT_GT(std::ranges::count(texts, offer.find("テキスト（スキル効果）").get<engine::Text>()->get()), 0);
    }
    wait(0.5F);
    press("_習得しない");
    wait(0.3F);
  }
}

}  // namespace
}  // namespace harness
