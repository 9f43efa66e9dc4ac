/*
 * Builds the status part of the run screen under one group: the leader's portrait with the mode
 * below its name, three gauges, the stage and turn counter, a grid for menu buttons, the swap
 * place and the end-turn button. Boxes come from `layout`, and children are placed relative to
 * their plate's centre. The mode and the swap price follow the game's state through callbacks,
 * while the other numbers start as fixed text. Object names matter beyond this code, since the
 * tutorial searches for some of them.
 */
#include "engine/content.h"
#include "scenes/board.h"
#include "scenes/layout.h"
#include "scenes/pieces.h"
#include "スクリプト/カードの交代.h"
#include "スクリプト/ゲームマネジャー.h"
#include "スクリプト/プレイモード.h"
#include "スクリプト/メニュー/メニューマネジャー.h"
#include "スクリプト/敵の処理.h"

namespace scenes {

namespace {

/// A plate of that name, with the number as its child "<name>テキスト".
void buildGauge(Object parent, const std::string& name, Words caption, std::string icon, Box box, Colour colour) {
  const auto plate = picture(parent, name, "ui/plate", box);
  plate->catchesPointer = true;
  picture(plate, "絵", std::move(icon), square(-46, 0, 50));
  label(plate, "見出し", std::move(caption), {22, 16, 96, 28}, style::title(24, palette::mist));
  // The game sets this text's font size, so it is fitted by its scale.
  TextStyle number = style::title(80, colour);
  number.minSize = 46;
  // At half scale, size 80 shows as 40 and the 190 by 80 box covers 95 by 40 on the plate.
  label(plate, name + "テキスト", same("0"), {22, -12, 190, 80}, number).object().setScale(0.5F);
}

void buildProgress(Object parent) {
  const auto plate = picture(parent, "進み具合", "ui/plate", layout::progress);
  const TextStyle word = style::title(28);
  const TextStyle number = style::title(38, palette::gold);
  label(plate, "ステージ", {"ステージ", "Stage"}, {-136, 0, 124, 54}, word);
  label(plate, "ステージ番号テキスト", same("1"), {-54, 1, 40, 58}, number);
  label(plate, "ターン", {"ターン", "Turn"}, {48, 0, 100, 54}, word);
  label(plate, "ターン数テキスト", same("1"), {120, 1, 40, 58}, number);
  label(plate, "区切り", same("/"), {152, 0, 30, 54}, word);
  label(plate, "ステージターン数テキスト", same("5"), {178, 0, 34, 54}, word);
}

void buildLeader(Object parent) {
  const Box box = layout::leader;
  picture(parent, "リーダーの額", "盤/額", box);
  // Leaves 8 units of the frame at either side, 4 above and 12 below, as the picture sits 4
  // higher.
  picture(parent, "リーダー画像", "blank", {box.x, box.y + 4, box.width - 16, box.height - 16})->catchesPointer = true;
  const Box shelf = layout::mode;
  const auto plate = picture(parent, "モード", "ui/plate", shelf);
  label(plate, "モードテキスト", {}, {0, 0, shelf.width - 20, shelf.height - 8}, style::title(28, palette::mist))
      ->follow([](Object) {
        // The mode's name is both the Japanese text and the key of its entry in the table "モード".
        const std::string& mode = game::今のモード().名前;
        return Words{mode, engine::content("モード", mode)["en"].asString()};
      });
}

void buildSwapPlace(Object parent) {
  const Box box = layout::swap;
  const auto place = picture(parent, "交代場所", "ui/plate", box);
  place->catchesPointer = true;
  place.object().add<game::カードの交代>();
  picture(place, "絵", "盤/交代", square(-84, 30, 76));
  label(place, "見出し", {"交代", "Swap"}, {24, 32, 130, 70}, style::title(42));

  picture(place, "コイン", "アイコン/coin", square(-100, -46, 46));
  label(place, "費用", {}, {-44, -46, 64, 50}, style::title(32, palette::red))->follow([](Object) {
    // The count is shared by all enemies: at 0 the label reads "-1", from 1 upwards "-2".
    return same(game::敵の処理::_ロビット > 0 ? "-2" : "-1");
  });
  picture(place, "信用", "アイコン/trust", square(40, -46, 50));
  label(place, "報酬", same("+1"), {98, -46, 64, 50}, style::title(32, palette::green));

  disabled(picture(parent, "交代可能パネル", "盤/交代可能", box));
  disabled(picture(parent, "交代不可パネル", "盤/交代不可", box));
}

}  // namespace

void buildStatus(Object screen, Object managers) {
  const Object status = group(screen, "ボタン・ステータス");
  buildLeader(status);
  buildGauge(status, "ライフポイント", {"ライフ", "Health"}, "アイコン/heart", layout::life, palette::white);
  buildGauge(status, "所持コイン", {"コイン", "Coins"}, "アイコン/coin", layout::coins, palette::gold);
  buildGauge(status, "信用ポイント", {"信用", "Trust"}, "アイコン/trust", layout::trust, palette::green);
  buildProgress(status);
  // Four cells of full height fill the strip's width.
  grid(status, "メニューボタン", layout::menuButtons, 0, {layout::menuButtons.width / 4, layout::menuButtons.height});
  buildSwapPlace(status);
  // The tutorial finds this button by its name and swaps the binding that matches this handler's
  // name. Rename either in both places, or the tutorial keeps the normal end of turn.
  button(status, "ターン終了ボタン", {"ターン終了", "End Turn"}, layout::endTurn,
         {managers.get<game::ゲームマネジャー>(), "_ターン終了時の処理"});
}

}  // namespace scenes
