// The events that teach, trade or take away skills.

#include "scenes/events/event_sheet.h"
#include "scenes/events/events.h"
#include "スクリプト/イベントスクリプト/はぐれ講師が現れた.h"
#include "スクリプト/イベントスクリプト/はぐれ魔導師が現れた.h"
#include "スクリプト/イベントスクリプト/修行の成果が出てきた.h"
#include "スクリプト/イベントスクリプト/忘却の書を発見した.h"
#include "スクリプト/イベントスクリプト/秘伝書を発見した.h"
#include "スクリプト/イベントスクリプト/秘伝書を盗むことにした.h"

namespace scenes {

namespace {

void foundBook(Ref<game::秘伝書を発見した> /*event*/, const EventSheet& sheet) {
  sheet.storyAbove();
  sheet.fourOffers("を習得", {});
  sheet.decline({"習得しない", "Learn nothing"}, "_習得しない");
}

void stolenBook(Ref<game::秘伝書を盗むことにした> event, const EventSheet& sheet) {
  sheet.storyAbove();
  sheet.fourOffers("を習得", {});
  // The loss of trust is the same whichever skill is taken, so it is stated once for the panel and
  // not on each of the four offers.
  sheet.terms({"盗むと", "If you steal"}, trust(-event->失う信用));
  sheet.decline({"盗まない", "Don't steal"}, "_盗まない", {trust(event->断った時の信用())});
}

void lecturer(Ref<game::はぐれ講師が現れた> event, const EventSheet& sheet) {
  // The event keeps the rarity on sale as a number, taken from the variant's "sells".
  event->売るレアリティの番号 = sheet.variant["sells"].asInt();
  sheet.storyBeside();
  sheet.offer(1, besideStory(1, 1), {1.1F, 1.2F}, "_");
  event->_価格テキスト = sheet.accept({"教わる", "Take the lesson"}, "_獲得", {coins(-event->_価格)});
  sheet.decline(noThanks, "_やめておく");
}

/// A card that tells only its rarity, just as large as the one that is revealed over it.
void faceDownSkill(Object place, const std::string& rarity) {
  const Box whole{0, 0, displayCardSize.x, displayCardSize.y};
  const Object card = picture(place, "伏せ札", "枠/情報-" + rarity, whole).object();
  card.setScale(0.9F);
  picture(card, "絵", "アイコン/question", square(0, 143, 160));
  rarityStars(card, rarity, {0, 242}, 130);
  label(card, "名前", {"？？？", "???"}, {0, 29, 340, 54}, style::title(36));
  // Just two rarities are told apart: "レア" reads "rare", and whatever else is passed reads
  // "legend". Selling a third rarity face down needs a word of its own here.
  const char* english = rarity == "レア" ? "rare" : "legend";
  label(card, "説明",
        {"ランダムな" + rarity + "スキルをひとつ習得する", std::string("Learn a random ") + english + " skill."},
        {0, -117, 320, 232}, style::ink(32));
}

void sorcerer(Ref<game::はぐれ魔導師が現れた> event, const EventSheet& sheet) {
  // The number goes in first, because further down the event is asked for 売るレアリティ() to choose the
  // card's frame.
  event->売るレアリティの番号 = sheet.variant["sells"].asInt();
  sheet.storyBeside();
  const Object place = group(sheet.window, "札", besideStory(1, 1));
  // This scale applies to all that lies in the place. The face-down card has a scale of 0.9 of its
  // own, so it ends up at 1.25 × 0.9 = 1.125.
  place.setScale(1.25F);
  faceDownSkill(place, rarityOf(game::レアリティの種類.at(event->売るレアリティ())));
  // Made after the face-down card and in the same parent, so that the skill which is revealed
  // lands on top of it.
  event->_獲得スキル表示場所 = group(place, "獲得スキル表示場所");
  event->_価格テキスト = sheet.accept({"前払いする", "Pay up front"}, "_獲得", {coins(-event->_価格)});
  sheet.decline(noThanks, "_やめておく");
}

void oblivion(Ref<game::忘却の書を発見した> event, const EventSheet& sheet) {
  sheet.storyAbove();
  for (int number = 1; number <= 4; ++number) {
    Box gap = offerBox(number, 4);
    // The dashed frame stays at the offer's horizontal place but moves to the height of the
    // labelled offers, at 84% of the size: a width of 300 becomes 252. It is drawn before the
    // offers, so it shows where one is missing.
    gap = {gap.x, labelledY, gap.width * 0.84F, gap.height * 0.84F};
    picture(sheet.window, "空き", "ui/dashed", gap, palette::dusk);
    // The labels start disabled, and the event keeps them in order of their offers to turn on
    // those it needs.
    event->_場所.at(number - 1) = disabled(sheet.offerLabel(number));
  }
  sheet.fourOffers("を忘却", labelled, labelledY);
  // A panel without a reward says nothing about coins, rather than promising 0.
  if (event->報酬() > 0) sheet.terms({"忘れると", "If you unlearn"}, coins(event->報酬()));
  sheet.decline({"忘れない", "Keep them all"}, "_忘れない");
}

void training(Ref<game::修行の成果が出てきた> event, const EventSheet& sheet) {
  sheet.storyBeside();
  // Centred on the first of the two places beside the story, and so under the skill that is given
  // up. It has no text yet, and the event keeps it to fill in later.
  event->_習得済みスキルの場所 =
      label(sheet.window, "場所", {}, {besideStory(1, 2).x, -262, 480, 50}, style::title(30));
  sheet.trade("_習得済みスキル", "_新しいスキル");
  sheet.accept({"アップグレードする", "Upgrade"}, "_アップグレード");
  sheet.decline(noThanks, "_やめておく");
}

}  // namespace

void buildSkillEvents(Object holder) {
  eventPanels(holder, foundBook);
  eventPanels(holder, stolenBook);
  eventPanels(holder, lecturer);
  eventPanels(holder, sorcerer);
  eventPanels(holder, oblivion);
  eventPanels(holder, training);
}

}  // namespace scenes
