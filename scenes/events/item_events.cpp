// The events that sell, give, trade or take away items, and the doctor who stands in for the bat.

#include <fmt/format.h>

#include "scenes/events/event_sheet.h"
#include "scenes/events/events.h"
#include "スクリプト/イベントスクリプト/アイテムマニアが現れた.h"
#include "スクリプト/イベントスクリプト/アイテム商人が現れた.h"
#include "スクリプト/イベントスクリプト/ハゲタカファンドが現れた.h"
#include "スクリプト/イベントスクリプト/ボルモットが現れた.h"
#include "スクリプト/イベントスクリプト/凄腕の医者が現れた.h"
#include "スクリプト/イベントスクリプト/吸血コウモリが現れた.h"
#include "スクリプト/イベントスクリプト/商店の鍵が開いていた.h"
#include "スクリプト/イベントスクリプト/支援者が現れた.h"
#include "スクリプト/イベントスクリプト/闇商人が現れた.h"
#include "スクリプト/イベントスクリプト/除霊師が現れた.h"

namespace scenes {

namespace {

// Lays out a panel about a single item: the story to one side, and offer number 1 in the first of
// one place beside it. The buttons are left to the caller.
void oneItem(const EventSheet& sheet, const std::string& zoomName) {
  sheet.storyBeside();
  sheet.offer(1, besideStory(1, 1), alone, zoomName);
}

/// The button of a service, which a panel without a price gives for nothing.
void acceptService(const EventSheet& sheet, const Words& caption, const std::string& handler,
                   std::vector<Change> gains) {
  // A price of 0 marks the caption as free and shows no coins, and _価格テキスト then stays unset. The
  // price is read from the event, so it has to be there before this call.
  if (sheet.event->_価格 == 0) {
    sheet.accept({caption.ja + "（無料）", caption.en + " (free)"}, handler, gains);
    return;
  }
  // The price goes in front of the gains, so a treatment for 30 coins lists coins(-30) first and
  // the health after it.
  gains.insert(gains.begin(), coins(-sheet.event->_価格));
  sheet.event->_価格テキスト = sheet.accept(caption, handler, gains);
}

void merchant(Ref<game::アイテム商人が現れた> event, const EventSheet& sheet) {
  const engine::Value::List& prices = sheet.variant["prices"].asList();
  // The loop runs over 定価, so the variant's "prices" need one number for each of its places, in
  // the order of the rarity numbers.
  for (std::size_t rarity = 0; rarity < event->定価.size(); ++rarity)
    event->定価.at(rarity) = prices.at(rarity).asInt();
  sheet.storyAbove();
  // Offers are numbered from 1 and the price tags from 0, hence the shift by one.
  for (int number = 1; number <= 4; ++number) event->値札.at(number - 1) = sheet.offerLabel(number);
  sheet.fourOffers("を購入", labelled, labelledY);
  sheet.decline({"購入しない", "Just looking"}, "_購入しない");
}

void dealer(Ref<game::闇商人が現れた> event, const EventSheet& sheet) {
  event->格上を売る = sheet.variant["better"].asBool();
  oneItem(sheet, "_販売アイテム");
  // The trust lost is asked of the event rather than written here, so the button shows the figure
  // that the event itself works out. It is given as a positive number and negated for display.
  event->_価格テキスト = sheet.accept({"取引する", "Deal"}, "_獲得", {coins(-event->_価格), trust(-event->失う信用())});
  sheet.decline({"きっぱり断る", "Refuse"}, "_やめておく", {trust(event->断った時の信用())});
}

void supporter(Ref<game::支援者が現れた> /*event*/, const EventSheet& sheet) {
  sheet.storyAbove();
  // These gifts cost nothing, so the offers keep the default layout and get no labels, unlike the
  // merchant's, which are moved to make room for price tags.
  sheet.fourOffers("を獲得", {});
  sheet.decline({"気持ちだけもらう", "Take nothing"}, "_獲得しない");
}

void maniac(Ref<game::アイテムマニアが現れた> /*event*/, const EventSheet& sheet) {
  sheet.storyBeside();
  sheet.trade("_獲得済みアイテム", "_新しいアイテム");
  sheet.accept({"交換する", "Trade"}, "_交換する");
  sheet.decline(noThanks, "_やめておく");
}

void vultureFund(Ref<game::ハゲタカファンドが現れた> event, const EventSheet& sheet) {
  oneItem(sheet, "_販売アイテム");
  // The price has to be set before the button is made, since the button shows it. Here the player
  // is the seller, so "pays" of 50 appears as a gain of 50 coins.
  event->_売却価格 = sheet.variant["pays"].asInt();
  event->_価格テキスト = sheet.accept({"売却する", "Sell it"}, "_売却する", {coins(event->_売却価格)});
  sheet.decline({"売らない", "Not for sale"}, "_やめておく", {trust(event->断った時の信用())});
}

void unlockedShop(Ref<game::商店の鍵が開いていた> event, const EventSheet& sheet) {
  // The numbers are added to the end in the order of the list, so this must run just once for an
  // event.
  for (const engine::Value& number : sheet.variant["fallback"].asList())
    event->代わりのパネル.push_back(number.asInt());
  oneItem(sheet, "_アイテム");
  sheet.accept({"盗む", "Steal it"}, "_盗む", {trust(-event->失う信用)});
  sheet.decline({"そっと戸を閉める", "Shut the door"}, "_やめておく", {trust(event->断った時の信用())});
}

void exorcist(Ref<game::除霊師が現れた> /*event*/, const EventSheet& sheet) {
  oneItem(sheet, "_呪いアイテム");
  // There is nothing to gain but the removal itself: a paid panel shows just the price, and a free
  // one shows no change.
  acceptService(sheet, {"除去する", "Banish it"}, "_除去する", {});
  sheet.decline(noThanks, "_やめておく");
}

void pearlSeller(Ref<game::ボルモットが現れた> event, const EventSheet& sheet) {
  oneItem(sheet, "_販売アイテム");
  // Handlers are found by name, and this one is _獲得する where the dealer's is _獲得. The string has to
  // match the event's own method to the letter.
  event->_価格テキスト = sheet.accept({"購入する", "Buy it"}, "_獲得する", {coins(-event->_価格)});
  sheet.decline(noThanks, "_やめておく");
}

void doctor(Ref<game::凄腕の医者が現れた> /*event*/, const EventSheet& sheet) {
  sheet.storyBeside();
  const Object chart = group(sheet.window, "カルテ", besideStoryBox);
  picture(chart, "後光", "ui/rays", square(0, 40, 580), rgb(0xff6b7d, 0.35F));
  const auto heart = picture(chart, "ハート", "アイコン/heart", square(0, 40, 400));
  // The amount belongs to the entry, not to the variant, so all variants heal alike. One number
  // feeds the picture, the description and the button: 2 gives "+2", "Gain 2 health" and life(2).
  const int gain = sheet.entry["heart"].asInt();
  label(heart, "増える量", same(fmt::format("+{}", gain)), {0, 16, 240, 160}, style::title(128));
  label(chart, "説明", {fmt::format("ライフポイントが{}増える", gain), fmt::format("Gain {} health", gain)},
        {0, -240, 900, 70}, style::title(48));
  acceptService(sheet, {"診てもらう", "Get treated"}, "_ライフ増加", {life(gain)});
  sheet.decline(noThanks, "_やめておく");
}

void vampireBat(Ref<game::吸血コウモリが現れた> /*event*/, const EventSheet& sheet) {
  oneItem(sheet, "_アイテム");
  // The price of one health is written here and not read from the content, so it has to agree with
  // what _吸わせる takes.
  sheet.accept({"吸わせる", "Offer your neck"}, "_吸わせる", {life(-1)});
  sheet.decline(noThanks, "_やめておく");
}

}  // namespace

// eventPanels is given nothing but the holder and a function, so the function's first parameter is
// what names the event class. Builders that make no use of the event still have to declare it.
void buildItemEvents(Object holder) {
  eventPanels(holder, merchant);
  eventPanels(holder, dealer);
  eventPanels(holder, supporter);
  eventPanels(holder, maniac);
  eventPanels(holder, vultureFund);
  eventPanels(holder, unlockedShop);
  eventPanels(holder, exorcist);
  eventPanels(holder, pearlSeller);
  eventPanels(holder, doctor);
  eventPanels(holder, vampireBat);
}

}  // namespace scenes
