/*
 * Builds the frame around a choice on the board: the window, the purse and buttons under it, and
 * the places for what is on offer. The root must already carry the choice panel script, which
 * receives the parts it will move, reword or zoom.
 */
#include "scenes/panel_frame.h"

#include "スクリプト/ゲームマネジャー.h"
#include "スクリプト/盤面.h"
#include "スクリプト/設定と終了の処理.h"

namespace scenes {

namespace {

// Minimised, the panel shrinks towards this point, and ends up as a thumbnail over the swap place.
constexpr Vec2 shrinkTowards{933, -371};
constexpr float underSheetY = -474;

/// The window covers the board's own numbers, and most choices are about them.
void purse(Object screen) {
  picture(screen, "財布", "ui/round", {-560, underSheetY, 780, 124}, palette::night);
  // Keeps the address of the amount and not its value, so the counter shows what the player has
  // now. The three are static members and outlive the screen. Counters stand 236 apart and are 220
  // wide.
  const auto show = [screen](int index, const char* icon, const int* amount) {
    const Box box{-796 + 236 * static_cast<float>(index), underSheetY, 220, 92};
    counter(screen, icon, std::string("アイコン/") + icon, box)->follow([amount](Object) {
      return same(std::to_string(*amount));
    });
  };
  show(0, "heart", &game::状態::_ライフポイント);
  show(1, "coin", &game::状態::_所持コイン);
  show(2, "trust", &game::状態::_信用ポイント);
}

}  // namespace

Object frameChoicePanel(Object root, Words heading) {
  const auto panel = root.get<game::選択パネル>();
  panel->_背景 = group(root, "背景", {shrinkTowards.x, shrinkTowards.y});
  // The two offsets cancel at full size. Scaling the outer group then pulls everything towards its
  // own origin: at half size the screen's centre lands at (466.5, -185.5).
  const Object screen = group(panel->_背景, "画面", {-shrinkTowards.x, -shrinkTowards.y});
  blocker(screen);
  purse(screen);
  // The window hides the board's own button.
  iconButton(screen, "オプションボタン", "アイコン/gear", {584, underSheetY, 104, 92},
             {game::盤面.係<game::設定と終了の処理>(), "_オプション表示"});
  // A child of the root and not of the screen, so it keeps its size and place while the rest
  // shrinks.
  const auto minimise = button(root, "非表示ボタン", {"非表示", "Minimize"}, {800, underSheetY, 300, 116},
                               {panel, "_イベント非表示"}, Tone::blue);
  panel->_表示テキスト = minimise.object().find("テキスト").get<Text>();
  return window(screen, "ウィンドウ", std::move(heading), sheetBox);
}

// Numbers count from 1, while spread counts from 0.
Box offerBox(int number, int count) { return {spread(number - 1, count, 420), 0, 380, 520}; }

// Number 2 makes "選択肢2", calls "_2つ目ズームイン" and "_2つ目ズームアウト", and fills slot 1. With an empty
// handler the place cannot be chosen and shows no press, but it still zooms under the pointer.
Object offerPlace(const engine::ComponentRef& panel, Parent parent, int number, Box box, const std::string& handler) {
  const auto frame = panel.object().get<game::選択パネル>();
  const std::string ordinal = std::to_string(number);
  const auto place =
      pictureButton(parent, "選択肢" + ordinal, "blank", box, handler.empty() ? Binding() : Binding(panel, handler));
  place->showsPress = !handler.empty();
  place->entered.emplace_back(panel, "_" + ordinal + "つ目ズームイン");
  place->left.emplace_back(panel, "_" + ordinal + "つ目ズームアウト");
  place.object().setScale(frame->普段の倍率);
  frame->_選択肢.at(number - 1) = place.object();
  return place.object();
}

Ref<engine::Button> footerButton(Parent sheet, int index, int count, Words caption, Binding action, Tone tone) {
  // The index counts from 0 and the object's name from 1. Steps of 560 leave 40 between buttons.
  const Box box{spread(index, count, 560), -356, 520, 120};
  return button(sheet, "ボタン" + std::to_string(index + 1), std::move(caption), box, std::move(action), tone);
}

}  // namespace scenes
