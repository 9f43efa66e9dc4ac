/*
 * Builds the panels that close a run: one for defeat, one for victory, and two questions, on
 * giving up and on taking a break. Each builder makes a group under the holder and adds the
 * panel's script before the buttons, because these are bound to that script by handler name. Parts
 * that the script has to show or enable later start hidden or disabled and are stored in its
 * fields. What depends on the run is passed as a function, so it follows the run instead of being
 * fixed at building time.
 */
#include <fmt/format.h>

#include "engine/content.h"
#include "engine/particles.h"
#include "scenes/ceremony.h"
#include "scenes/flow_panels.h"
#include "scenes/motion.h"
#include "scenes/pieces.h"
#include "スクリプト/イベントスクリプト/特殊/ギブアップ.h"
#include "スクリプト/イベントスクリプト/特殊/ゲームオーバー.h"
#include "スクリプト/イベントスクリプト/特殊/ゲームクリア.h"
#include "スクリプト/イベントスクリプト/特殊/中断.h"
#include "スクリプト/ゲームマネジャー.h"
#include "スクリプト/プレイモード.h"
#include "スクリプト/メニュー/メニューマネジャー.h"

namespace scenes {

namespace {

using game::状態;

Words toMenu() { return {"タップしてメニューへ", "Tap to return to the menu"}; }

/// Hides everything, once it is activated.
Object curtain(Object root, std::string name, Words words) {
  const Object screen = hidden(blocker(root, std::move(name), 1));
  label(screen, "テキスト", std::move(words), {0, 0, 1400, 100}, style::title(56));
  return screen;
}

Object loadingScreen(Object root) { return curtain(root, "ロード中画面", {"ロード中…", "Loading..."}); }

void showReward(Parent parent, Box box) {
  // Read through follow, since the count changes with the run. Zero turns the line into a hint; in
  // English 1 gives "1 card" and 3 gives "3 cards", while the Japanese needs no plural.
  remark(parent, "報酬", "アイコン/star", {}, box)->follow([](Object) -> Words {
    const int count = 状態::_カードのアップグレード可能数;
    if (count == 0) return {"先へ進むほど、カードをレベルアップできる", "Get further to earn card level-ups"};
    return {fmt::format("カードを{}枚レベルアップできる！", count),
            fmt::format("You can level up {} card{}!", count, count == 1 ? "" : "s")};
  });
}

void buildGameOver(Object holder) {
  const Object root = group(holder, "ゲームオーバー");
  const auto panel = root.add<game::ゲームオーバー>();
  const Object screen = panel->_ゲームオーバー = hidden(blocker(root, "画面", 0.95F));
  picture(screen, "暗雲", "盤/暗雲", wholeScreen);
  spotlight(screen, square(0, 60, 1200), rgb(0x7a3cff, 0.35F));
  flourish(portrait(
               screen, "ボス", [] { return "ボス/" + 状態::_現在のボス名; }, square(170, 70, 560), rgb(0x8a6aa8)),
           {.seconds = 2.5F, .scale = 0.7F}, {.reach = {0, 10}});
  const auto leader = portrait(screen, "リーダー", leaderSprite, square(-250, -50, 330), rgb(0xb8b4d0));
  leader.object().setRotation(70);
  flourish(picture(screen, "魂", "進行パネル/魂", square(-330, 170, 150)),
           {.delay = 0.8F, .seconds = 2, .from = {40, -170}}, {.reach = {10, 14}});

  flourish(label(screen, "見出し", same("GAME OVER"), {0, 410, 1500, 210}, style::title(156, rgb(0xff4d66))),
           {.seconds = 2, .from = {0, 90}});
  remark(screen, "到達", "アイコン/flag", {}, {0, -268, 960, 96})->follow([](Object) -> Words {
    return {fmt::format("ステージ{}・ターン{}で力尽きた", 状態::_ステージ番号, 状態::_ターン数),
            fmt::format("You fell on stage {}, turn {}", 状態::_ステージ番号, 状態::_ターン数)};
  });
  showReward(screen, {0, -378, 960, 96});
  // Starts disabled, so a click on the screen does nothing until the button is enabled; the script
  // holds it in _ボタン for that.
  panel->_ボタン = disabled(clickAnywhere(screen, {panel, "_クリック"}, toMenu()));
  panel->_ロード中画面 = loadingScreen(root);
}

/// Two volleys from the bottom corners, then a minute's rain.
std::shared_ptr<const engine::ParticleRecipe> confetti() {
  // What the volleys and the rain share. The width narrows to 0.15 and back five times, which
  // looks like paper turning over as it flies, and alpha drops to 0 only at its last key.
  const engine::Emitter paper{.sprite = "particles/paper",
                              .colours = {palette::red, palette::gold, palette::green, palette::blue, rgb(0xd58bff)},
                              .variety = 0.45F,
                              .size = {44, 44},
                              .width = {1, 0.15F, 1, 0.15F, 1, 0.15F, 1, 0.15F, 1, 0.15F, 1},
                              .alpha = {1, 1, 1, 1, 1, 0}};
  engine::ParticleRecipe recipe;
  for (const float side : {-1.0F, 1.0F}) {
    engine::Emitter& volley = recipe.emplace_back(paper);
    volley.count = 90;
    volley.birth = {0, 0.4F};
    volley.life = 3;
    volley.centre = {side * 960, -540};
    // In degrees, with 90 straight up. Left (-1) gives 80 to 30 and right (1) gives 100 to 150, so
    // both fans lean inwards over the screen.
    volley.direction = {90 + side * 10, 90 + side * 60};
    volley.distance = {0, 1400};
    volley.ease = 5;
    volley.fall = 700;
  }
  engine::Emitter& rain = recipe.emplace_back(paper);
  // About 20 pieces a second for a minute; at 5 seconds each, some 100 are in the air at once.
  rain.count = 1200;
  rain.birth = {0.6F, 60};
  rain.life = 5;
  // Born around y = 600, above the screen's top edge at 540, and moved by -1500 to about -900,
  // past the bottom edge at -540, so the rain crosses the whole height.
  rain.centre = {0, 600};
  rain.area = {1920, 60};
  rain.move = {0, -1500};
  return std::make_shared<const engine::ParticleRecipe>(std::move(recipe));
}

// Looks up the mode when called, so the closing line fits the mode then being played. The Object
// is there because follow passes one.
Words epilogue(Object) { return engine::content("モード", game::今のモード().名前)["ending"].asWords(); }

void buildClear(Object holder) {
  const Object root = group(holder, "ゲームクリア", wholeScreen);
  const auto panel = root.add<game::ゲームクリア>();
  // The root itself is the button, which is why it has wholeScreen as its box, unlike the other
  // roots here.
  const auto whole = disabled(root.add<engine::Button>());
  whole->bind(panel, "_クリック");
  whole->showsPress = false;

  flourish(blocker(root, "ブロッカー", 0.9F), {.seconds = 0.8F});
  panel->_パーティクル = hidden(group(root, "パーティクル"));
  // Two switches: the group is hidden and the Particles in it are disabled, so the confetti plays
  // only after both have been turned on by way of the script's fields.
  panel->_紙吹雪 = disabled(group(panel->_パーティクル, "紙吹雪").add<engine::Particles>(confetti()));
  const Object result = panel->_テキスト = group(root, "テキスト");
  spotlight(result, square(0, 40, 1900), rgb(0xffd35c, 0.75F));
  flourish(portrait(result, "リーダー", leaderSprite, square(0, 50, 540)), {.seconds = 1.2F, .scale = 0.4F},
           {.seconds = 1.1F, .reach = {0, 12}});
  for (const float side : {-1.0F, 1.0F}) {
    flourish(picture(result, "トロフィー", "進行パネル/トロフィー", square(side * 520, 10, 300)),
             {.delay = 0.6F, .seconds = 0.9F, .from = {side * 400, 0}}, {.seconds = 2.2F, .scale = 0.04F});
  }
  flourish(
      label(result, "見出し", {"ゲームクリア！", "GAME CLEAR!"}, {0, 410, 1600, 210}, style::title(156, palette::gold)),
      {.seconds = 1.2F, .scale = 2});
  remark(result, "結び", "アイコン/crown", {}, {0, -268, 1360, 96})->follow(epilogue);
  showReward(result, {0, -378, 1360, 96});

  clickPrompt(root, toMenu());
  panel->_ロード中画面 = loadingScreen(root);
}

/// The window of a yes-or-no question, still without its buttons.
Object question(Object root, Words heading, std::string icon, Words words) {
  blocker(root);
  const Object sheet = window(root, "ウィンドウ", std::move(heading), {0, 0, 1160, 700});
  picture(sheet, "絵", std::move(icon), square(0, 176, 190));
  label(sheet, "説明", std::move(words), {0, -34, 1040, 210}, style::body(38));
  return sheet;
}

// Shared by both questions, so staying in the game is on the left and leaving it on the right in
// each. 460 wide at -260 and 260, the buttons leave a gap of 60 between them.
constexpr Box noBox{-260, -236, 460, 120};
constexpr Box yesBox{260, -236, 460, 120};

void buildGiveUp(Object holder) {
  const Object root = group(holder, "ギブアップ");
  const auto panel = root.add<game::ギブアップ>();
  const Object sheet = question(
      root, {"ギブアップしますか？", "Give up?"}, "進行パネル/白旗",
      {"この冒険を終えて、メニューに戻ります。\n続きから再開することはできません。\nここまでのレベルアップ報酬は受け取"
       "れます。",
       "This ends the run and returns to the menu.\nYou cannot resume it.\nYou keep the level-ups earned so far."});
  // Escape takes the way back, so it has to be the button that keeps the run, not the red one.
  wayBack(button(sheet, "続ける", {"続ける", "Keep Playing"}, noBox, {panel, "_ギブアップしない"}, Tone::plain));
  button(sheet, "ギブアップする", {"ギブアップ", "Give Up"}, yesBox, {panel, "_ギブアップする"}, Tone::red);
  panel->_ロード中画面 = loadingScreen(root);
}

void buildSuspend(Object holder) {
  const Object root = group(holder, "中断");
  const auto panel = root.add<game::中断>();
  const Object sheet = question(root, {"中断しますか？", "Take a break?"}, "アイコン/save",
                                {"セーブしてゲームを終了します。\n次に起動したとき、この続きから遊べます。",
                                 "This saves the run and quits the game.\nNext time you will go on from right here."});
  wayBack(button(sheet, "続ける", {"続ける", "Keep Playing"}, noBox, {panel, "_ゲームを続ける"}, Tone::plain));
  panel->_終了ボタン = button(sheet, "終了", {"セーブして終了", "Save and Quit"}, yesBox, {panel, "_終了"});
  // Handed to the script still hidden, to be activated when saving begins; it is built last, after
  // what it has to cover.
  panel->_終了画面 = curtain(root, "終了画面", {"セーブしています…", "Saving..."});
}

}  // namespace

void buildEndingPanels(Object holder) {
  buildGameOver(holder);
  buildClear(holder);
  buildGiveUp(holder);
  buildSuspend(holder);
}

}  // namespace scenes
