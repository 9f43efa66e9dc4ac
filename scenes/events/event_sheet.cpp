/*
 * Lays out the window of an event panel. The constructor takes the event from the root, builds the
 * frame and sets the base price; a layout function then adds the story, the offers and the buttons
 * through the other methods. These hang their parts on the window and bind them to the event's
 * handlers by name. The zoom is stored on the event, not per place, so the last one set holds.
 * Buttons are found again by their numbered names, so accept has to come before decline.
 */
#include "scenes/events/event_sheet.h"

#include <cstdlib>

#include "engine/content.h"
#include "engine/table.h"

namespace scenes {

namespace {

constexpr float changeWidth = 168;

// Keeps what stands before "イベント" in the panel's name; without that word, find gives npos and the
// whole name is used.
std::string panelRarity(std::string_view name) { return rarityOf(name.substr(0, name.find("イベント"))); }

/// An icon, a sign and a number on a plate. Returns the number.
Ref<Text> changePlate(Parent button, Change change, float x) {
  const Colour colour = change.amount < 0 ? palette::red : palette::green;
  const auto plate = picture(button, change.icon, "ui/plate", {x, 4, changeWidth - 8, 76});
  picture(plate, "アイコン", std::string("アイコン/") + change.icon, square(-44, 0, 56));
  picture(plate, "符号", change.amount < 0 ? "ui/minus" : "ui/plus", square(0, 0, 24), colour);
  // The sign is a picture of its own, so the number is written without one, and whoever rewrites
  // the returned text must do the same. 0 counts as a gain.
  return label(plate, "数", same(std::to_string(std::abs(change.amount))), {42, 0, 58, 70}, style::title(44, colour));
}

/// The event's picture, in a glow of its rarity's colour.
void portrait(const EventSheet& sheet, Box box) {
  const Colour glow = rarityColour(panelRarity(sheet.event->name()));
  picture(sheet.window, "後光", "ui/glow", square(box.x, box.y, box.width * 1.4F), glow);
  picture(sheet.window, "絵", "イベント/" + sheet.entry["name"].asString(), box);
}

void story(const EventSheet& sheet, Box box) {
  const auto paper = picture(sheet.window, "物語", "ui/paper", box);
  label(paper, "テキスト", sheet.entry["story"].asWords(), {0, 0, box.width - 56, box.height - 20}, style::ink(32));
}

void setZoom(const EventSheet& sheet, Zoom zoom) {
  sheet.event->普段の倍率 = zoom.rest;
  sheet.event->ズームの倍率 = zoom.hover;
}

}  // namespace

const Entry& eventEntry(const engine::ComponentType& type) { return engine::content("イベント", type.name); }

Words rarityName(int rarity) {
  constexpr std::array japanese{"コモン", "アンコモン", "レア", "レジェンド"};
  constexpr std::array english{"Common", "Uncommon", "Rare", "Legendary"};
  // at() throws for a rarity outside 0 to 3, a negative one included.
  return {japanese.at(rarity), english.at(rarity)};
}

Box besideStory(int number, int count) {
  return {besideStoryBox.x + spread(number - 1, count, 560), besideStoryBox.y, displayCardSize.x, displayCardSize.y};
}

// The root must already carry its script, as eventPanels arranges, and the price is set here so
// that a layout can read it. entry and variant are kept as references, so the table has to outlive
// the sheet.
EventSheet::EventSheet(Object root, const Entry& entry, const Entry& variant)
    : event(root.get<game::イベント>()),
      window(frameChoicePanel(root, entry["title"].asWords())),
      entry(entry),
      variant(variant) {
  event->_価格 = variant["price"].asInt();
  rarityStars(window, panelRarity(root.name()), {720, 432}, 220);
}

void EventSheet::storyAbove() const {
  story(*this, {110, 318, 1440, 112});
  portrait(*this, square(-740, 366, 240));
}

void EventSheet::storyBeside() const {
  portrait(*this, square(-530, 160, 440));
  story(*this, {-530, -166, 640, 220});
}

void EventSheet::fourOffers(const std::string& verb, Zoom zoom, float y) const {
  setZoom(*this, zoom);
  for (int number = 1; number <= 4; ++number) {
    Box box = offerBox(number, 4);
    box.y = y;
    offerPlace(event, window, number, box, "_" + std::to_string(number) + "つ目" + verb);
  }
}

Object EventSheet::offer(int number, Box box, Zoom zoom, const std::string& zoomName) const {
  setZoom(*this, zoom);
  const Object place = offerPlace(event, window, number, box, "");
  const auto hover = place.get<engine::Button>();
  hover->entered = {{event, zoomName + "ズームイン"}};
  hover->left = {{event, zoomName + "ズームアウト"}};
  return place;
}

void EventSheet::trade(const std::string& oldZoomName, const std::string& newZoomName) const {
  constexpr Zoom zoom{1.05F, 1.15F};
  picture(window, "矢印", "ui/arrow", square(besideStoryBox.x, besideStoryBox.y, 96), palette::gold);
  offer(1, besideStory(1, 2), zoom, oldZoomName);
  offer(2, besideStory(2, 2), zoom, newZoomName);
}

Ref<Text> EventSheet::offerLabel(int number) const {
  TextStyle line = style::title(32);
  line.numberColour = palette::gold;
  line.narrowest = 0.85F;
  const Box card = offerBox(number, 4);
  // The card stands at labelled.rest = 0.9 of its size, so the line is cut to that width, less 20
  // of margin.
  return label(window, "札" + std::to_string(number), {}, {card.x, -256, card.width * labelled.rest - 20, 50}, line);
}

void EventSheet::terms(Words words, Change change) const {
  const Object note = group(window, "条件", {-610, -356});
  label(note, "テキスト", std::move(words), {-90, 4, 270, 70}, style::title(38));
  changePlate(note, change, 140);
}

Ref<Text> EventSheet::choice(int index, int count, Words caption, const std::string& handler,
                             const std::vector<Change>& changes, Tone tone) const {
  const float width = count > 2 ? 540 : 680;
  const float taken = changeWidth * static_cast<float>(changes.size());
  const Object made = button(window, "ボタン" + std::to_string(index + 1), std::move(caption),
                             {spread(index, count, width + 32), -356, width, 120}, {event, handler}, tone)
                          .object();
  const Object words = made.find("テキスト");
  // Narrowed by `taken` and moved left by half of it, the caption keeps its left edge: two changes
  // take 336, so it moves by 168.
  words.setPosition({-taken / 2, words.position().y});
  words.setSize({words.size().x - taken, words.size().y});

  Ref<Text> first;
  // Centre of the first plate, with 18 left free at the button's right edge. For a width of 680
  // and two changes: 340 - 18 - 336 + 84 = 70, then 238.
  float x = width / 2 - 18 - taken + changeWidth / 2;
  for (const Change change : changes) {
    const Ref<Text> number = changePlate(made, change, x);
    // Without changes this stays empty, so a caller who wants the price text must list at least
    // one.
    if (!first) first = number;
    x += changeWidth;
  }
  return first;
}

Ref<Text> EventSheet::accept(Words caption, const std::string& handler, const std::vector<Change>& changes) const {
  return choice(0, 2, std::move(caption), handler, changes, Tone::gold);
}

void EventSheet::decline(Words caption, const std::string& handler, const std::vector<Change>& reward) const {
  // Counts on accept having been called: then "ボタン1" exists and this is the right one of two,
  // otherwise the single button at index 0.
  const int index = window.find("ボタン1") ? 1 : 0;
  declineAt(index, index + 1, std::move(caption), handler, reward);
}

void EventSheet::declineAt(int index, int count, Words caption, const std::string& handler,
                           const std::vector<Change>& reward) const {
  choice(index, count, std::move(caption), handler, reward, Tone::plain);
  // Found by the name that choice gave it, which counts from 1 while index counts from 0.
  wayBack(window.find("ボタン" + std::to_string(index + 1)).get<engine::Button>());
}

}  // namespace scenes
