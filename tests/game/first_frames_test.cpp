// The first frame of a scene or panel that the window shows, where scenes are built a part at a time and painted in
// passes, is the picture that the scenario runner draws of that frame, where they are built whole. And it is a frame
// of what has come in its first pose: it flows into the next frame, and nothing shows that gives way to another.

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "engine/drawing.h"
#include "engine/world.h"
#include "platform/renderer.h"
#include "platform/software_canvas.h"
#include "scenes/scenes.h"
#include "tools/harness/arranging.h"
#include "tools/harness/gestures.h"
#include "スクリプト/イベントの生成.h"
#include "スクリプト/ゲームマネジャー.h"
#include "スクリプト/メニュー/メニューマネジャー.h"
#include "スクリプト/対象.h"
#include "スクリプト/盤面.h"

namespace harness {
namespace {

using game::状態;
using game::盤面;

constexpr int width = 640;
constexpr int height = 360;

struct Moment {
  const char* name;
  std::function<void(Program&)> arrange;                // all that comes before the moment, built whole
  std::function<void(Program&)> bring;                  // what brings it
  std::function<bool()> come;                           // whether it is there
  std::function<bool()> unseen = [] { return false; };  // what must not be in any frame shown
};

engine::DrawList drawList() {
  engine::DrawList list;
  engine::collectDrawList(list);
  return list;
}

bool onStage(const char* path) {
  const Object object = findByPath(path);
  return object && isOnStage(object);
}

/// Whether a panel of that name is open over the board, on top or not.
std::function<bool()> panel(std::string name) {
  return [name] {
    if (!盤面._ゲーム画面) return false;
    for (const Object shown : 盤面._ゲーム画面.children()) {
      if (shown.originalName() == name && shown.active()) return true;
    }
    return false;
  };
}

void endTheTurn(Program&) { endTurn(); }

/// The title, of a player who has done the tutorial.
void atTheTitle(Program& program) {
  program.launch();
  game::メニューマネジャー::_チュートリアル済み = true;
}

void atTheMenu(Program& program) {
  atTheTitle(program);
  press("タイトル画面::_クリック");
  program.settle();
}

/// The last life, with every enemy strong enough to take it when the turn ends.
void beforeTheLastTurnEnds(Program& program) {
  startRun(program, {.stage = 3, .turn = 4});
  状態::_ライフポイント = 1;
  for (const int row : game::全列) putEnemy(row, "", 9);
  program.settle();
}

const std::vector<Moment>& moments() {
  static const std::vector<Moment> all{
      {"Title", [](Program&) {}, [](Program&) { scenes::start(); },
       [] { return engine::sceneName() == "メニュー" && onStage("タイトル画面"); }},
      {"Menu", atTheTitle, [](Program&) { press("タイトル画面::_クリック"); }, [] { return onStage("メニュー画面"); }},
      {"CardList", atTheMenu, [](Program&) { press("_カード確認を表示"); }, [] { return onStage("カード確認"); }},
      {"NewRun", atTheMenu, [](Program&) { press("_メインゲームへ"); },
       [] { return engine::sceneName() == "メインゲーム"; }},
      {"Tutorial",
       [](Program& program) {
         program.launch();
         press("タイトル画面::_クリック");
         program.settle();
       },
       [](Program&) { press("_日本語を選択"); }, [] { return engine::sceneName() == "チュートリアル"; }},
      {"SettingsPanel", [](Program& program) { startRun(program); },
       [](Program&) { press("設定と終了の処理::_オプション表示"); }, panel("オプション")},
      {"AnEvent", [](Program& program) { startRun(program); }, endTheTurn,
       [] { return topPanel() && topPanel().parent() == 盤面._ゲーム画面; }},
      {"AnEventThatGivesWay",
       [](Program& program) {
         startRun(program);
         const auto events = 盤面.係<game::イベントの生成>();
         events->_テスト = true;
         events->_テストするイベント = 盤面._イベント一覧.find("コモンイベント25");  // no cursed item to take away
       },
       endTheTurn, panel("コモンイベント1"), panel("コモンイベント25")},
      {"FinalTurn", [](Program& program) { startRun(program, {.turn = 4}); }, endTheTurn, panel("最終ターン")},
      {"StageClear", [](Program& program) { startRun(program, {.stage = 4, .turn = 5}); }, endTheTurn,
       panel("ボス撃退")},
      {"BossArrival",
       [](Program& program) {
         startRun(program, {.stage = 4, .turn = 5});
         endTurn();
         program.settle();
       },
       [](Program&) { press("_次のステージへ"); }, panel("ボス登場")},
      {"GameClear", [](Program& program) { startRun(program, {.stage = 5, .turn = 5}); }, endTheTurn,
       panel("ゲームクリア")},
      {"GameOver", beforeTheLastTurnEnds, endTheTurn, panel("ゲームオーバー")},
      {"BackToTheMenu",
       [](Program& program) {
         beforeTheLastTurnEnds(program);
         endTurn();
         program.settle();
       },
       [](Program&) { press("ゲームオーバー::_クリック"); }, [] { return engine::sceneName() == "メニュー"; }},
  };
  return all;
}

void PrintTo(const Moment& moment, std::ostream* out) { *out << moment.name; }

using Picture = std::vector<platform::Pixel>;

Picture pixelsOf(const platform::Bitmap& frame) { return frame.pixels; }

/// As the scenario runner draws: at once, each picture and text at its best.
Picture drawnWhole(const engine::DrawList& list) {
  platform::SoftwareCanvas canvas;
  platform::Renderer(canvas).draw(list, width, height, true);
  return pixelsOf(canvas.frame());
}

/// As the window paints a new scene's first frame: its pictures decoded and texts lettered ahead, then painted a share
/// at a time.
Picture paintedInPasses(const engine::DrawList& list) {
  using Clock = std::chrono::steady_clock;
  platform::SoftwareCanvas canvas;
  platform::Renderer renderer(canvas);
  EXPECT_TRUE(renderer.awaitPictures(list, width, height, Clock::now() + std::chrono::seconds(20)));
  EXPECT_TRUE(renderer.letterAhead(list, width, height, std::chrono::seconds(20)));
  renderer.draw(list, width, height);
  while (!canvas.paintUntil(Clock::now() + std::chrono::microseconds(200))) {
  }
  return pixelsOf(canvas.frame());
}

/// The share of the pixels that differ by more than a fifth of the range in a channel, as an eye takes a jump.
double jump(const Picture& a, const Picture& b) {
  std::size_t jumped = 0;
  for (std::size_t i = 0; i < a.size(); ++i) {
    for (const int shift : {0, 8, 16}) {
      const int x = static_cast<int>((a[i] >> shift) & 0xffU);
      const int y = static_cast<int>((b[i] >> shift) & 0xffU);
      if (std::abs(x - y) > 51) {
        ++jumped;
        break;
      }
    }
  }
  return static_cast<double>(jumped) / static_cast<double>(a.size());
}

struct FirstFrames {
  std::int64_t step = -1;  // the frame that the first one shows
  Picture first;
  Picture next;
  std::vector<std::int64_t> unseenShown;  // the frames shown with what must not be seen
};

/// Runs the moment as a window would show it: after each step, the scene as it stands, unless it is being built or
/// has yet to take its first pose (then, a step later, whatever it is).
FirstFrames firstFrames(const Moment& moment, bool inParts) {
  Program program;
  moment.arrange(program);
  engine::buildScenesInParts(inParts);
  FirstFrames found;
  bool held = false;
  afterEveryStep = [&] {
    if (engine::buildingScene() || !found.next.empty()) return;
    if (!engine::inItsFirstPose() && !std::exchange(held, true)) return;
    held = false;
    if (moment.unseen()) found.unseenShown.push_back(engine::frameCount());
    if (!found.first.empty()) {
      found.next = drawnWhole(drawList());
    } else if (moment.come()) {
      found.step = engine::frameCount();
      found.first = inParts ? paintedInPasses(drawList()) : drawnWhole(drawList());
    }
  };
  moment.bring(program);
  for (int frame = 0; found.next.empty() && frame < 60 * 30; ++frame) step();
  afterEveryStep = nullptr;
  engine::buildScenesInParts(false);
  return found;
}

class FirstFramesOf : public testing::TestWithParam<Moment> {};

TEST_P(FirstFramesOf, AreTheSamePictureBuiltInPartsAndFlowIntoTheNext) {
  const FirstFrames whole = firstFrames(GetParam(), false);
  ASSERT_FALSE(whole.next.empty()) << "it never came";
  const FirstFrames parts = firstFrames(GetParam(), true);
  ASSERT_FALSE(parts.next.empty()) << "it never came, built in parts";
  EXPECT_EQ(parts.step, whole.step);
  const double differs = jump(parts.first, whole.first);
  EXPECT_TRUE(parts.first == whole.first) << differs * 100 << " % of the pixels differ clearly";
  // What comes whole and then starts over from its first pose jumps twice; a scene's entrance does not.
  EXPECT_LT(jump(whole.first, whole.next), 0.05);
  EXPECT_EQ(whole.unseenShown, std::vector<std::int64_t>{});
  EXPECT_EQ(parts.unseenShown, std::vector<std::int64_t>{});
}

INSTANTIATE_TEST_SUITE_P(EachKindOfSceneAndPanel, FirstFramesOf, testing::ValuesIn(moments()),
                         [](const testing::TestParamInfo<Moment>& moment) { return moment.param.name; });

}  // namespace
}  // namespace harness
