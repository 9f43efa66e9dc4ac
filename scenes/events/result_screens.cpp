/*
 * Builds the screens that an event moves through: the choice, and the outcomes laid over it in the
 * same window. choiceScreen returns a changed copy of the sheet, so callers draw the choice
 * through the copy and the outcomes through the original. The outcomes start transparent and
 * without input, and whatever shows one has to turn on both.
 */
#include "scenes/events/result_screens.h"

#include "スクリプト/イベントスクリプト/スキルに出会うイベント.h"

namespace scenes {

namespace {

/// Once it takes input, it also keeps the pointer from the faded choices beneath.
Object unseenScreen(const EventSheet& sheet, std::string name) {
  const Object screen = hitArea(sheet.window, std::move(name), {0, 0, sheetBox.width, sheetBox.height});
  screen.setOpacity(0);
  screen.setTakesInput(false);
  return screen;
}

}  // namespace

EventSheet choiceScreen(const EventSheet& sheet) {
  // The event has to be a 結果を見せるイベント, since the screen is stored in a field of that class.
  const auto event = sheet.event.object().get<game::結果を見せるイベント>();
  EventSheet screen = sheet;
  screen.window = event->_選択時画面 = group(sheet.window, "選択時画面");
  // The button is looked up, not made, so it has to be part of the event before this call.
  event->_非表示ボタン = event.object().find("非表示ボタン");
  return screen;
}

Object rewardScreen(const EventSheet& sheet, std::string name) {
  const Object screen = unseenScreen(sheet, std::move(name));
  const auto rays = picture(screen, "後光", "ui/rays", square(prizeBox.x, prizeBox.y, 820), rgb(0xffd35c, 0.6F));
  // The sparkles are children of the rays, so their places count from the centre of the rays and
  // they follow whatever is done to them.
  for (const Box box : {square(-400, 130, 96), square(380, 170, 64), square(-330, -150, 56), square(420, -100, 104)}) {
    picture(rays, "きらめき", "ui/sparkle", box, palette::cream);
  }
  return screen;
}

Ref<Text> headline(Object screen, Words words) {
  return label(screen, "見出し", std::move(words), headlineBox, style::title(60, palette::gold));
}

Object prizePlace(Object screen, float scale) {
  const Object place = group(screen, "獲得品", prizeBox);
  place.setScale(scale);
  return place;
}

Object letdownScreen(const EventSheet& sheet, std::string name, Words news, const std::string& art, Words comfort) {
  const Object screen = unseenScreen(sheet, std::move(name));
  headline(screen, std::move(news))->style.colour = palette::mist;
  picture(screen, "絵", "イベントの絵/" + art, prizeBox);
  label(screen, "慰め", std::move(comfort), {0, -320, 1500, 80}, style::body(40));
  return screen;
}

// Builds on rewardScreen, so it also starts unseen. The event has to be a スキルに出会うイベント, whose _習得する
// and _覚えない the two buttons call.
void learnScreen(const EventSheet& sheet, Words news, float cardScale) {
  const auto event = sheet.event.object().get<game::スキルに出会うイベント>();
  const Object screen = event->_スキル習得画面 = rewardScreen(sheet, "スキル習得画面");
  headline(screen, std::move(news));
  // A cardScale of 2 makes the place half as large, which cancels the factor that the card brings
  // with it.
  event->_獲得スキル = prizePlace(screen, 1 / cardScale);
  footerButton(screen, 0, 2, {"習得する", "Learn it"}, {event, "_習得する"});
  wayBack(footerButton(screen, 1, 2, {"覚えない", "Don't learn"}, {event, "_覚えない"}, Tone::plain));
}

}  // namespace scenes
