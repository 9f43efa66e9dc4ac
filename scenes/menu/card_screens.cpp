/*
 * Builds the menu's three card screens and hands their objects to the scripts that run them: the
 * list with an enlarged card beside it, the choice of a card to level up, and the celebration
 * after it. All three show cards on a stand whose caption looks up, by the name of the card on it,
 * what a level does. The screens come first, because each card in the list is then given the
 * shared zoom place and the shared celebration.
 */
#include <fmt/format.h>

#include "engine/content.h"
#include "scenes/cards.h"
#include "scenes/effects.h"
#include "scenes/menu/menu.h"
#include "scenes/motion.h"
#include "スクリプト/カードのグレード.h"
#include "スクリプト/メニュー/カードのレベルアップ.h"
#include "スクリプト/メニュー/カード確認.h"

namespace scenes {

namespace {

/// What a level does for that card.
Words levelGain(Object card) {
  // An empty stand gets an empty caption.
  if (!card) return {};
  // The name of the card object is its key in the content, so a copy has to keep that name.
  const Entry& entry = engine::content("カード", card.name());
  Words words;
  // A power of 5 with a bonus of 3 reads "Power 5 → 8"; without a bonus the line is left out.
  if (const int bonus = entry["levelBonus"].asInt(); bonus != 0) {
    const int power = entry["power"].asInt();
    words = {fmt::format("パワー {} → {}", power, power + bonus), fmt::format("Power {} → {}", power, power + bonus)};
  }
  if (const auto& numbers = entry["levelText"].asList(); !numbers.empty()) {
    // The break is needed only after a power line. Both languages have that line or lack it
    // together, so testing one is enough.
    const std::string gap = words.ja.empty() ? "" : "\n";
    const std::string change = engine::showValue(numbers.at(0)) + " → " + engine::showValue(numbers.at(1));
    words = {words.ja + gap + "効果 " + change, words.en + gap + "Effect " + change};
  }
  return words;
}

/// A place that shows a card larger than the list does, and beside it what a level does for that card.
Object cardStand(Object parent, const std::string& name, Vec2 position, float scale, Box caption, float textSize) {
  // The place must stay the first child of the stand, since the caption finds the card as the last
  // child of child(0). The scale is set on the place alone, which keeps the caption at its own
  // size.
  const Object stand = group(parent, "台", {position.x, position.y});
  const Object place = group(stand, name);
  place.setScale(scale);
  label(stand, "効果", {}, caption, style::body(textSize))->follow([](Object text) {
    return levelGain(text.parent().child(0).lastChild());
  });
  return place;
}

Ref<game::レベルアップ解除の処理> buildList(Object parent, Menu menu) {
  const Object screen = menu->_カード確認 = group(parent, "カード確認");
  // Moves the list behind the other children of the parent.
  screen.setSiblingIndex(0);
  screenHeader(screen, menu, {"カード一覧", "Cards"});
  const auto removal = screen.add<game::レベルアップ解除の処理>();

  picture(screen, "一覧の台", "ui/plate", {-288, -56, 1304, 936});
  // Both scripts share one scroll content. Five cells of 254 make 1270, which fits the 1272 that
  // the scroll bar leaves of 1284.
  removal->_カードビュー = menu->_カードビュー =
      scrollList(screen, "カードビュー", {-282, -56, 1284, 920}, 5, {254, 346});

  const auto side = picture(screen, "拡大の台", "ui/plate", {660, -56, 560, 936});
  const auto hint = group(side, "案内");
  picture(hint, "絵", "アイコン/search", square(0, 80, 160));
  label(hint, "テキスト", {"カードを選ぶと\n大きく表示します", "Pick a card\nto see it up close."}, {0, -80, 480, 120},
        style::body(34, palette::mist));
  const Object zoom = removal->_カードの拡大場所 =
      cardStand(side.object(), "カード拡大場所", {0, 134}, 1, {0, -414, 500, 110}, 34);
  label(zoom.parent(), "見出し", {"レベルアップの効果", "With its level"}, {0, -342, 500, 40},
        style::title(26, palette::mist));
  // Hint and stand take turns: one condition holds while the zoom place is empty, the other once
  // it has a card. The stand is switched as a whole, so heading and caption go with the card.
  showWhile(hint, [zoom] { return zoom.childCount() == 0; });
  showWhile(zoom.parent(), [zoom] { return zoom.childCount() > 0; });

  removal->解除ボタン = button(screen, "全カードのレベルアップを解除", {"全てのレベルを解除", "Remove all levels"},
                               {346, 474, 380, 100}, {removal, "_全カードのレベルアップを解除"}, Tone::red)
                            .object();
  removal->復元ボタン = button(screen, "全カードのレベルアップを復元", {"全てのレベルを復元", "Restore all levels"},
                               {748, 474, 380, 100}, {removal, "_全カードのレベルアップを復元"}, Tone::green)
                            .object();
  return removal;
}

void buildChoice(Object parent, Menu menu) {
  const Object screen = menu->_カードのレベルアップ = hidden(group(parent, "カードのレベルアップ"));
  const auto choice = screen.add<game::カードのレベルアップ>();
  choice->_メニューマネジャー = menu;
  backdrop(screen);
  const Object frame = window(screen, "ウィンドウ", {"カードのレベルアップ", "Level up a card"}, {0, -16, 1840, 1000});
  label(frame, "説明",
        {"1枚選ぼう。選んだカードは、これからずっと強いままです。",
         "Pick one. It stays stronger in every run from now on."},
        {0, 398, 1300, 60});

  const Object slots = grid(frame, "選択肢", {0, 70, 1760, 600}, 0, {436, 600});
  // The script's array sets the number of slots, while their names count from 1. The script gets
  // the inner place, but the grid lines up the stand around it, so the stand has to follow the
  // place's active state. That animation hangs on the grid, not on the stand it switches off.
  for (std::size_t i = 0; i < choice->_選択肢.size(); ++i) {
    const Object slot = cardStand(slots, "選択肢" + std::to_string(i + 1), {}, 1.66F, {0, -338, 400, 100}, 34);
    choice->_選択肢.at(i) = slot;
    // A slot that is left over gives up its room.
    animate(slots, [slot](Object, float) { slot.parent().setActive(slot.active()); });
  }

  const auto count = picture(frame, "回数", "ui/plate", {0, -408, 340, 100});
  picture(count, "絵", "盤/レベル", square(-116, 0, 72));
  choice->_レベルアップ番号 = label(count, "レベルアップ番号", {}, {-26, 2, 84, 84}, style::title(56, palette::gold));
  label(count, "区切り", same("/"), {34, 0, 40, 80});
  choice->_レベルアップ可能回数 = label(count, "レベルアップ可能回数", {}, {94, 0, 84, 80}, style::title(44));
  // As the way back, this lets Escape decline the level-up.
  wayBack(button(frame, "スキップ", {"レベルアップしない", "Skip"}, {640, -408, 420, 104},
                 {choice, "_レベルアップしない"}, Tone::plain));
}

Ref<game::レベルアップ演出> buildCelebration(Object parent, Menu menu) {
  const Object screen = hidden(group(parent, "レベルアップ演出"));
  const auto party = screen.add<game::レベルアップ演出>();
  party->_メニューマネジャー = menu;
  backdrop(screen);
  spotlight(screen, "光", "blank", square(0, 20, 1000));
  popIn(
      label(screen, "見出し", {"レベルアップ！", "Level Up!"}, {0, 450, 1200, 140}, style::title(104, palette::gold)));
  party->_演出場所 = cardStand(screen, "演出場所", {0, 10}, 2.1F, {590, 0, 540, 220}, 56);
  // The card is only for show here.
  party->_演出場所.setTakesInput(false);
  popIn(party->_演出場所);

  // The effect sits in a hidden group, so it is not seen there; the script also gets a separate
  // place, scaled by 3, made after the card and thus drawn over it.
  party->_エフェクト = buildEffect(hidden(group(screen, "エフェクト一覧")), "紙吹雪");
  party->_エフェクト生成場所 = group(screen, "エフェクト生成場所");
  party->_エフェクト生成場所.setScale(3);
  button(screen, "次へ", {"つぎへ", "Continue"}, {0, -448, 440, 116}, {party, "クリック"});
  return party;
}

/// It hangs below the card, and shows only on the zoomed copy.
void addRemovalSwitch(Object card, Ref<game::レベルアップ解除の処理> removal) {
  const Object control =
      hidden(picture(card, "レベルアップ解除", "ui/round", {0, -758, 500, 104}, palette::ink)).object();
  // A child takes on its parent's scale. On a card shown at 0.7 this cancels out, and the control
  // is 500 units wide again.
  control.setScale(1 / 0.7F);
  label(control, "テキスト", {"レベルを解除", "Remove level"}, {-80, 0, 290, 70}, style::title(36));
  toggle(control, "チェックボックス", {160, 0}, {removal, "_レベルアップ解除"});
}

}  // namespace

void buildCardScreens(Object parent, Menu menu) {
  const auto removal = buildList(parent, menu);
  buildChoice(parent, menu);
  const auto party = buildCelebration(parent, menu);
  party->_レベルアップ解除の処理 = removal;

  // Cards are added to the scroll content, whose layout places them in this order.
  for (const std::string& name : game::カードのグレード::対象のカード()) {
    const Object card = buildCard(menu->_カードビュー, engine::content("カード", name));
    card.setScale(game::カード確認::普段の倍率);
    addRemovalSwitch(card, removal);
    const auto script = card.add<game::カード確認>();
    script->_メニューマネジャー = menu;
    script->_レベルアップ演出 = party;
    script->_拡大場所 = removal->_カードの拡大場所;
  }
}

}  // namespace scenes
