// The events that state their odds: the capsule machine, the slot machine and the shooting star.

#include <fmt/format.h>

#include <stdexcept>

#include "engine/content.h"
#include "scenes/events/events.h"
#include "scenes/events/result_screens.h"
#include "スクリプト/イベントスクリプト/ガチャガチャを発見.h"
#include "スクリプト/イベントスクリプト/スロットマシーンを発見.h"
#include "スクリプト/イベントスクリプト/流れ星を発見した.h"
#include "スクリプト/盤面.h"

namespace scenes {

namespace {

std::string percent(int share) { return std::to_string(share) + "%"; }

// Draws one line of the capsule machine's table: the name of the rarity, a bar and the figure. The
// rows are 108 high and 124 apart, which leaves 16 between them.
void oddsRow(Object table, int rarity, int share) {
  const Words name = rarityName(rarity);
  const Colour colour = rarityColour(name.ja);
  const auto row = picture(table, name.ja, "ui/plate", {0, -40 - spread(rarity, 4, 124), 940, 108});
  label(row, "名前", name, {-310, 0, 260, 70}, style::title(42, colour));
  TextStyle figure = style::title(50);
  figure.align = Align::end;
  label(row, "確率", same(percent(share)), {370, 0, 160, 80}, figure);
  picture(row, "溝", "ui/round-small", {55, 0, 440, 40}, palette::dusk);
  // One percent is 4.4 wide, so 100% fills the groove's 440. The groove is centred at 55 and
  // starts at -165, and the bar is shifted by half its width to start there too: 25% is 110 wide
  // and runs from -165 to -55.
  const float width = 4.4F * static_cast<float>(share);
  // A rarity that cannot come out gets no bar, and its row is dimmed, but it keeps its line in the
  // table.
  if (share > 0) picture(row, "棒", "ui/round-small", {-165 + width / 2, 0, width, 40}, colour);
  row.object().setOpacity(share > 0 ? 1 : 0.4F);
}

void capsuleMachine(Ref<game::ガチャガチャを発見> event, const EventSheet& sheet) {
  sheet.storyBeside();
  event->確率表 = group(sheet.window, "確率表", besideStoryBox);
  label(event->確率表, "見出し", {"アイテムの出る確率", "What comes out"}, {0, 256, 900, 70}, style::title(46));
  for (int rarity = 0; rarity < 4; ++rarity) {
    // The variant's "odds" are percentages in the order of the rarity numbers, and four of them
    // are needed. They are stored in the event and drawn from there, so the table shows the
    // numbers the event holds.
    event->確率.at(rarity) = sheet.variant["odds"].asList().at(rarity).asInt();
    oddsRow(event->確率表, rarity, event->確率.at(rarity));
  }
  const Box middle = square(besideStoryBox.x, besideStoryBox.y, 760);
  event->当たりの光 = picture(sheet.window, "当たりの光", "ui/rays", middle, palette::gold).object();
  // The light shares its box with the place of the prize, so it shines from behind the middle of
  // it. It is built in advance and stays unseen until something raises its opacity.
  event->当たりの光.setOpacity(0);
  event->_獲得アイテム表示場所 = group(sheet.window, "獲得アイテム表示場所", middle);
  event->_獲得アイテム表示場所.setScale(1.25F);
  event->_価格テキスト = sheet.accept({"回す", "Turn the handle"}, "_獲得", {coins(-event->_価格)});
  sheet.decline(noThanks, "_やめておく");
}

void stakeButton(Ref<game::スロットマシーンを発見> event, Object parent, std::size_t index, float x) {
  // The stake is read from the event, so slotMachine has to store the stakes before it makes the
  // buttons.
  const int stake = event->賭け金.at(index);
  const std::string in = std::to_string(stake);
  const std::string out = std::to_string(stake * event->配当の倍率);
  // The button and its handler go by their place, the stake it shows by the entry.
  const std::string place = std::to_string(game::スロットマシーンを発見::賭け口.at(index));
  // With 3 in 賭け口 and a stake of 5, the button is named "賭け3" and calls "_3コインを入れる", yet reads
  // "Bet 5 coins". The stakes can thus change without a change to the handlers.
  const auto made = pictureButton(parent, "賭け" + place, "ui/button-blue", {x, -60, 310, 400},
                                  {event, "_" + place + "コインを入れる"});
  // The coins are 100 wide and 34 apart, so they overlap. Seven of them span 304 and still fit the
  // button's 310, while an eighth would stick out.
  for (int coin = 0; coin < stake; ++coin) {
    picture(made, "コイン", "アイコン/coin", square(spread(coin, stake, 34), 100, 100));
  }
  label(made, "賭け金", {in + "コイン賭ける", "Bet " + in + " coins"}, {0, -10, 280, 70}, style::title(42));
  const auto plate = picture(made, "配当", "ui/plate", {0, -114, 270, 84});
  label(plate, "テキスト", {"当たれば" + out + "コイン", "A win pays " + out}, {0, 0, 244, 60}, style::body(30));
}

void slotMachine(Ref<game::スロットマシーンを発見> event, const EventSheet& sheet) {
  event->勝率 = sheet.variant["odds"].asInt();
  const engine::Value::List& stakes = sheet.entry["stakes"].asList();
  // There is one button for each place in 賭け金, so a list of another length stops the build with a
  // message instead of leaving a button without its stake or running past the end.
  if (stakes.size() != event->賭け金.size()) {
    throw std::runtime_error(
        fmt::format("スロットマシーンを発見: \"stakes\" needs {} stakes, one for each button", event->賭け金.size()));
  }
  for (std::size_t index = 0; index < stakes.size(); ++index) event->賭け金.at(index) = stakes[index].asInt();
  const EventSheet choice = choiceScreen(sheet);
  choice.storyBeside();
  const Object machine = group(choice.window, "台", besideStoryBox);
  const std::string odds = percent(event->勝率);
  label(machine, "勝率", {"当たる確率 " + odds, odds + " chance to win"}, {0, 230, 900, 90},
        style::title(64, palette::gold));
  for (std::size_t index = 0; index < event->賭け金.size(); ++index) {
    stakeButton(event, machine, index, spread(static_cast<int>(index), static_cast<int>(event->賭け金.size()), 336));
  }
  choice.decline({"賭けない", "Walk away"}, "_購入しない", {trust(event->やめた時の信用())});

  // The outcome screens go into the event's own window through the first sheet, not into the
  // choice's, so that they can show while the choice is hidden.
  const Object win = event->_選択後画面WIN = rewardScreen(sheet, "選択後画面WIN");
  headline(win, {"大当たり！", "Jackpot!"});
  picture(win, "絵", "イベントの絵/当たり", prizeBox);
  // The doubling is spelt out in these words, while the buttons work out the payout from 配当の倍率. A
  // change to that factor has to be made here as well.
  label(win, "説明", {"賭けたコインが2倍になって返ってきた！", "Your stake comes back doubled!"}, {0, -320, 1500, 80},
        style::title(44));
  event->_選択後画面LOSE =
      letdownScreen(sheet, "選択後画面LOSE", {"はずれ・・・", "No luck..."}, "はずれ",
                    {"「次こそ出ます」と機械が言った。", "“The next one for sure,” says the machine."});
}

/// The frame's colour rises as the chance in the card's name falls.
void wishCard(Object holder, const Entry& wish, const std::string& name) {
  // The chance is part of the card's name, so the names in "cards" have to keep the form that
  // 願いの確率 reads.
  const int chance = game::流れ星を発見した::願いの確率(name);
  const Box whole{0, 0, displayCardSize.x, displayCardSize.y};
  // The division drops the remainder: 100 gives rarity 0, 75 gives 1, 50 gives 2 and 25 gives 3.
  // Chances from 25 to 100 therefore stay within the four rarities, and 60 falls in with 50.
  const auto card = picture(holder, name, "枠/情報-" + rarityName(4 - chance / 25).ja, whole);
  picture(card, "絵", "願い/" + wish["name"].asString(), square(0, 143, 176));
  label(card, "願い", displayName(wish), {0, 29, 340, 54}, style::title(36));
  label(card, "効果", game::置換(wish["text"].asWords(), "{n}", std::to_string(wish["amount"].asInt())),
        {0, -82, 330, 150}, effectStyle(30, 22));
  const auto plate = picture(card, "確率", "ui/plate", {0, -200, 320, 72});
  label(plate, "テキスト", {"叶う確率 " + percent(chance), percent(chance) + " chance"}, {0, 0, 290, 60},
        style::title(38, palette::gold));
}

void shootingStar(Ref<game::流れ星を発見した> event, const EventSheet& sheet) {
  event->_願い一覧 = game::盤面._イベント一覧.parent().find("願い一覧");
  const EventSheet choice = choiceScreen(sheet);
  choice.storyAbove();
  for (int number = 1; number <= 4; ++number) {
    Box box = offerBox(number, 4);
    // The horizontal place and the size come from the usual row of four offers, and just the
    // height is set anew.
    box.y = -20;
    const std::string ordinal = std::to_string(number);
    // The buttons are made without a wish on them. The cards to choose from lie in 願い一覧, and each
    // button's number leads to its own handler, such as "_2つ目を選択".
    event->_選択肢.at(number - 1) =
        pictureButton(choice.window, "選択肢" + ordinal, "blank", box, {event, "_" + ordinal + "つ目を選択"}).object();
  }
  choice.decline({"何も願わない", "Wish for nothing"}, "_スキップする", {});

  // Shared by two screens, because a wish can be granted as an item or as a skill.
  const Words granted{"願いが叶った！", "Your wish came true!"};
  event->_アイテム獲得画面 = rewardScreen(sheet, "アイテム獲得画面");
  headline(event->_アイテム獲得画面, granted);
  event->_獲得アイテムの場所 = prizePlace(event->_アイテム獲得画面);
  event->_失敗後画面 =
      letdownScreen(sheet, "失敗後画面", {"願いは届かなかった・・・", "Your wish went unheard..."}, "曇り空",
                    {"3回目で噛んでしまった。", "You tripped over the words, and the star was gone."});
  learnScreen(sheet, granted);
}

}  // namespace

void buildLuckEvents(Object holder) {
  // The cards have to be there before the shooting star's panels, which look this group up while
  // they are built.
  const Object wishes = group(holder.parent(), "願い一覧");
  for (const Entry& wish : engine::content("願い")) {
    // One wish gives a card for each name in its "cards". They share the picture and the text, and
    // differ in the chance and the frame that are worked out from the name.
    for (const engine::Value& name : wish["cards"].asList()) wishCard(wishes, wish, name.asString());
  }
  eventPanels(holder, capsuleMachine);
  eventPanels(holder, slotMachine);
  eventPanels(holder, shootingStar);
}

}  // namespace scenes
