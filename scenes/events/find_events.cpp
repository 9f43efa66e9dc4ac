// The events in which something turns up: the treasure chests and the journey.

#include "engine/content.h"
#include "scenes/events/events.h"
#include "scenes/events/result_screens.h"
#include "スクリプト/イベントスクリプト/一人旅に出ることにした.h"
#include "スクリプト/イベントスクリプト/宝箱を発見した.h"
#include "スクリプト/盤面.h"

namespace scenes {

namespace {

/// What the see-through glasses show of a chest's content.
void chestContent(Object holder, const Entry& entry, const std::string& level) {
  // The group's name and the caption follow "content" when the entry has one, while the picture
  // and the English words come from "name" and "en" in either case. With no "content", the name
  // "X" and the level " Lv2" give "X Lv2".
  const std::string& name = entry[entry.has("content") ? "content" : "name"].asString();
  const Object content = group(holder, name + level);
  picture(content, "絵", "宝箱の中身/" + entry["name"].asString(), square(0, 110, 260));
  label(content, "名前", {name + level, entry["en"].asString() + level}, {0, -220, 380, 60}, style::title(40));
}

void chestResult(Ref<game::宝箱を発見した> event, const EventSheet& sheet) {
  const Object screen = event->_選択後画面 = rewardScreen(sheet, "選択後画面");
  event->_中身画像 = picture(screen, "中身画像", "blank", prizeBox);
  // The place is scaled by the inverse of 取り出した倍率, so the two cancel out for a prize that brings
  // that factor along: 2 × 1/2 = 1.
  event->_獲得品 = prizePlace(screen, 1 / event->取り出した倍率);

  // The chest sets this text's size itself, at three times the window's scale.
  TextStyle news = style::title(140);
  news.numberColour = palette::gold;
  // The box is three times as wide as the headline, 4800, and 450 high. The scale of 1/3 below
  // brings it back to 1600 by 150 on the screen, so the two factors have to change together.
  event->_獲得品説明 = label(screen, "獲得品説明", {}, {0, 304, headlineBox.width * 3, 450}, news);
  event->_獲得品説明.object().setScale(1.0F / 3);
  wayBack(footerButton(screen, 0, 1, {"閉じる", "Close"}, {event, "_イベント終了"}));
}

void chests(Ref<game::宝箱を発見した> event, const EventSheet& sheet) {
  // This is the group that buildFindEvents makes before it builds a chest panel. It is looked up
  // beside the event list, so it has to lie there under this very name.
  event->_宝箱の中身 = game::盤面._イベント一覧.parent().find("宝箱の中身");
  const EventSheet choice = choiceScreen(sheet);
  choice.storyAbove();
  choice.fourOffers("を開ける", {1, 1.1F});
  for (const Object place : event->_選択肢) {
    picture(place, "光", "ui/glow", square(0, 0, 480), rgb(0xffd35c, 0.5F));
    picture(place, "箱", "イベントの絵/宝箱", square(0, 0, 360));
  }
  // Leaving the chests shows a gain in coins, except when the event says that it came from a card:
  // then the button shows no change at all.
  choice.decline(
      {"開けない", "Leave them"}, "_スキップする",
      event->カードの宝箱である() ? std::vector<Change>{} : std::vector{coins(game::イベント::断った時のコイン)});
  chestResult(event, sheet);
  learnScreen(sheet, {"スキルが入っていた！", "You found a skill!"}, event->取り出した倍率);
}

// The two papers are 800 wide and centred at -442 and 442, which leaves a gap of 84 between them.
// The art's name serves both as the object's name and as the picture's file.
void journeyPath(const EventSheet& sheet, float x, const std::string& art, Words promise) {
  const auto paper = picture(sheet.window, art, "ui/paper", {x, -20, 800, 480});
  picture(paper, "絵", "イベントの絵/" + art, square(0, 80, 280));
  label(paper, "説明", std::move(promise), {0, -144, 730, 140}, style::ink(40));
}

void journey(Ref<game::一人旅に出ることにした> event, const EventSheet& sheet) {
  const Words rarity = rarityName(game::レアリティの番号(event->name()));
  // The event counts the winning faces out of ten, so 3 of them read as "30%".
  const std::string odds = std::to_string(event->見つかる出目の数 * 10) + "%";
  const EventSheet choice = choiceScreen(sheet);
  choice.storyAbove();
  journeyPath(
      choice, -442, "修行",
      {"100%の確率で\n" + rarity.ja + "のスキルを習得できる", "100% chance:\none " + rarity.en + " skill to learn"});
  journeyPath(
      choice, 442, "探索",
      {odds + "の確率で\n" + rarity.ja + "のアイテムが見つかる", odds + " chance:\none " + rarity.en + " item"});
  choice.choice(0, 3, {"修行に出る", "Go training"}, "_修行に出る", {}, Tone::gold);
  choice.declineAt(1, 3, {"やめておく", "Stay home"}, "_やめておく");
  choice.choice(2, 3, {"探索に出る", "Go exploring"}, "_探索に出る", {}, Tone::gold);

  // Each way the journey can end has its screen built now, transparent and without input: an item
  // found, nothing found, or a skill to learn.
  event->_選択後画面WIN = rewardScreen(sheet, "選択後画面WIN");
  event->_獲得品説明 = headline(event->_選択後画面WIN, {});
  event->_獲得品 = prizePlace(event->_選択後画面WIN);
  event->_選択後画面LOSE =
      letdownScreen(sheet, "選択後画面LOSE", {"何も見つからなかった・・・", "You found nothing..."}, "迷子",
                    {"夕飯には間に合った。", "You did make it back for dinner."});
  learnScreen(sheet, {"修行の末、スキルをひらめいた！", "Your training has paid off!"});
}

}  // namespace

// The chest contents come first, because the panels look their group up while they are being
// built.
void buildFindEvents(Object holder) {
  const Object contents = group(holder.parent(), "宝箱の中身");
  for (const Entry& entry : engine::content("宝箱の中身")) {
    if (!entry.has("levels")) chestContent(contents, entry, "");
    // An entry with "levels" of 3 gives three groups, from " Lv1" to " Lv3", and none under the
    // bare name. The line above covers the entries without levels.
    for (int level = 1; level <= entry["levels"].asInt(); ++level) {
      chestContent(contents, entry, " Lv" + std::to_string(level));
    }
  }
  eventPanels(holder, chests);
  eventPanels(holder, journey);

  // A card opens this one, so it lies where the event draw does not look.
  const Entry& entry = engine::content("イベント", "タマちゃんの宝箱");
  const Object root = group(game::盤面._特殊イベント一覧, entry["name"].asString());
  const auto event = root.add<game::宝箱を発見した>();
  // This entry has no variants of its own, so it is handed over twice and stands in both places of
  // the sheet.
  chests(event, EventSheet(root, entry, entry));
}

}  // namespace scenes
