// The events whose price is paid in something other than coins: the angel and the devil, the engineer, the company
// and the friend.

#include "scenes/events/event_sheet.h"
#include "scenes/events/events.h"
#include "スクリプト/イベントスクリプト/エンジニアに協力をお願いされた.h"
#include "スクリプト/イベントスクリプト/ブラック企業からオファーが来た.h"
#include "スクリプト/イベントスクリプト/天使と悪魔が現れた.h"
#include "スクリプト/イベントスクリプト/控えの仲間が友達を連れてきた.h"

namespace scenes {

namespace {

/// Shows what the angel or the devil proposes. Returns the changes for its button.
std::vector<Change> proposal(const EventSheet& sheet, const Entry& offer, const std::string& who, float x) {
  // The catch decides the whole layout. Its band reaches up to y = -132, so the boon, 130 high,
  // sits at -56 and ends at -121; without a band it can drop to -96.
  const bool hasCatch = offer.has("catch");
  const auto paper = picture(sheet.window, who, hasCatch ? "ui/plate" : "ui/paper", {x, -20, 800, 480});
  picture(paper, "絵", "イベントの絵/" + who, square(0, 120, 210));
  label(paper, "恵み", game::項目の文(offer, "boon"), {0, hasCatch ? -56.0F : -96.0F, 730, 130},
        hasCatch ? style::body(40) : style::ink(40));
  if (hasCatch) {
    const auto band = picture(paper, "代償", "ui/round", {0, -174, 750, 84}, palette::crimson);
    label(band, "テキスト", game::項目の文(offer, "catch"), {0, 0, 700, 70}, style::title(34));
  }
  std::vector<Change> changes;
  // A fixed order, so the plates line up alike on both buttons; an icon the offer lacks gets no
  // plate.
  for (const char* icon : {"coin", "trust", "heart"}) {
    if (offer.has(icon)) changes.push_back({icon, offer[icon].asInt()});
  }
  return changes;
}

void angelAndDevil(Ref<game::天使と悪魔が現れた> event, const EventSheet& sheet) {
  sheet.storyAbove();
  const std::vector<Change> angel = proposal(sheet, sheet.variant["angel"], "天使", -442);
  std::vector<Change> devil = proposal(sheet, sheet.variant["devil"], "悪魔", 442);
  // The price goes first because choice returns the number of the first change, and that is the
  // text the script needs for the price.
  if (event->_価格 > 0) devil.insert(devil.begin(), coins(-event->_価格));
  sheet.choice(0, 3, {"天使を選ぶ", "The angel"}, "_天使の提案を受ける", angel, Tone::gold);
  sheet.declineAt(1, 3, {"どちらも断る", "Neither"}, "_スキップする");
  const Ref<Text> price = sheet.choice(2, 3, {"悪魔を選ぶ", "The devil"}, "_悪魔の提案を受ける", devil, Tone::red);
  // At a price of 0 the first number belongs to another change, or there is none, so the script
  // must not get it.
  if (event->_価格 > 0) event->_価格テキスト = price;
}

/// Two places beside the story, each under a caption, at a scale that leaves room for character cards.
EventSheet cardTable(const EventSheet& sheet, Words left, Words right) {
  sheet.storyBeside();
  const auto caption = [&sheet](Words words, float x) {
    label(sheet.window, "札", std::move(words), {besideStoryBox.x + x, 322, 500, 56}, style::title(36));
  };
  // The captions hang on the unscaled window, so 264 is the cards' 310 times 0.85, rounded.
  caption(std::move(left), -264);
  caption(std::move(right), 264);
  // A copy whose window is the scaled group: offers made through it land on the table at 0.85,
  // while captions and buttons made through the first sheet keep their full size. Both share one
  // event.
  EventSheet table = sheet;
  table.window = group(sheet.window, "卓", {besideStoryBox.x, 6});
  table.window.setScale(0.85F);
  return table;
}

constexpr Box leftCard{-310, 0, 226, 306};
constexpr Box rightCard{310, 0, 226, 306};

void engineer(Ref<game::エンジニアに協力をお願いされた> event, const EventSheet& sheet) {
  const EventSheet table = cardTable(sheet, {"お礼のアイテム", "Your reward"}, {});
  // An offer sets the zoom of the whole event, so the order counts: the robot's equal pair, which
  // does not grow under the pointer, comes first, and `alone` is what the event keeps.
  table.offer(2, rightCard, {event->ロボの倍率, event->ロボの倍率}, "_お邪魔ロボ");
  table.offer(1, {leftCard.x, 0, displayCardSize.x, displayCardSize.y}, alone, "_アイテム");
  picture(table.window, "プラス", "ui/plus", square(-8, 0, 80), palette::gold);
  label(sheet.window, "対象", {"入れ替わる控えの列：", "Replaces hand card"}, {560, 322, 380, 56}, style::title(36));
  event->_対象カードの列 =
      label(sheet.window, "対象カードの列", same("-"), square(780, 324, 70), style::title(52, palette::gold));
  sheet.accept({"協力する", "Take both"}, "_入れ替える");
  sheet.decline({"断る", "No, thanks"}, "_断る");
}

void reserveFriend(Ref<game::控えの仲間が友達を連れてきた> /*event*/, const EventSheet& sheet) {
  constexpr Zoom zoom{1.95F, 2.15F};
  const EventSheet table = cardTable(sheet, {"控えから抜ける", "Leaves your hand"}, {"控えに入る", "Joins your hand"});
  picture(table.window, "矢印", "ui/arrow", square(0, 0, 110), palette::gold);
  table.offer(1, leftCard, zoom, "_控えのカード");
  table.offer(2, rightCard, zoom, "_交換するカード");
  sheet.accept({"入れ替える", "Exchange them"}, "_入れ替える");
  sheet.decline({"入れ替えない", "Keep mine"}, "_入れ替えない");
}

void company(Ref<game::ブラック企業からオファーが来た> /*event*/, const EventSheet& sheet) {
  sheet.storyBeside();
  sheet.offer(1, besideStory(1, 1), alone, "_販売アイテム");
  const Words caption{"紹介する\nランダムな味方1体のパワーが0になる", "Take it\nA random ally drops to 0 power"};
  // The loss of power is told in the caption; with no changes listed, the caption keeps the width
  // that plates would take.
  sheet.choice(0, 2, caption, "_獲得", {}, Tone::gold);
  sheet.decline({"辞退する", "Decline"}, "_やめておく");
}

}  // namespace

void buildBargainEvents(Object holder) {
  eventPanels(holder, angelAndDevil);
  eventPanels(holder, engineer);
  eventPanels(holder, reserveFriend);
  eventPanels(holder, company);
}

}  // namespace scenes
