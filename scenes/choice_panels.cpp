/*
 * Builds the panels where the player picks one of two to four offers: skills and items by rarity,
 * a skill to unlearn, a wish, a card to draw or a card to turn over in a gamble. A builder makes
 * the panel's script and its sheet, then places the offers and binds offer n to the handler whose
 * name nth puts together. Some panels share a script class and differ in object name, wording or
 * number of offers.
 */
#include <fmt/format.h>

#include "engine/table.h"
#include "scenes/cards.h"
#include "scenes/ceremony.h"
#include "scenes/flow_panels.h"
#include "scenes/motion.h"
#include "scenes/panel_frame.h"
#include "スクリプト/イベントスクリプト/特殊/アイテム選択.h"
#include "スクリプト/イベントスクリプト/特殊/スキル習得.h"
#include "スクリプト/イベントスクリプト/特殊/初期スキル習得.h"
#include "スクリプト/イベントスクリプト/特殊/博打.h"
#include "スクリプト/イベントスクリプト/特殊/特殊10.h"
#include "スクリプト/イベントスクリプト/特殊/特殊5.h"
#include "スクリプト/イベントスクリプト/特殊/補充.h"

namespace scenes {

namespace {

/// The handler of an offer: "_2つ目を習得".
std::string nth(int number, const char* verb) { return fmt::format("_{}つ目{}", number, verb); }

/// The line under the heading.
void lead(Object sheet, std::string icon, Words words) {
  remark(sheet, "説明", std::move(icon), std::move(words), {0, 328, 1400, 76});
}

/// A panel of four display cards.
template <class Script>
ChoicePanel<Script> fourOffers(Object holder, std::string name, Words heading, const char* verb) {
  const auto made = choicePanel<Script>(holder, std::move(name), std::move(heading));
  // The verb completes the handler's name: with "を習得" the third offer is bound to "_3つ目を習得". The
  // script needs four handlers with that ending.
  for (int n = 1; n <= 4; ++n) offerPlace(made.panel, made.sheet, n, offerBox(n, 4), nth(n, verb));
  return made;
}

// Makes a skill panel and an item panel for one rarity. Both objects are named after their script
// classes, so renaming a class renames its panel. The English rarity brings its own article: "a
// Rare" gives "Learn a Rare Skill".
template <class SkillScript, class ItemScript>
void buildOffersOfRarity(Object holder, const Words& rarity) {
  const auto skills = fourOffers<SkillScript>(holder, SkillScript::classType().name,
                                              {rarity.ja + "スキルを習得", "Learn " + rarity.en + " Skill"}, "を習得");
  lead(skills.sheet, "アイコン/book", {"習得するスキルを1つ選ぼう。", "Choose 1 skill to learn."});
  wayBack(footerButton(skills.sheet, 0, 1, {"習得しない", "Skip"}, {skills.panel, "_習得しない"}, Tone::plain));

  const auto items = fourOffers<ItemScript>(holder, ItemScript::classType().name,
                                            {rarity.ja + "アイテムを獲得", "Take " + rarity.en + " Item"}, "を獲得");
  lead(items.sheet, "アイコン/gift", {"獲得するアイテムを1つ選ぼう。", "Choose 1 item to take."});
  wayBack(footerButton(items.sheet, 0, 1, {"獲得しない", "Skip"}, {items.panel, "_獲得しない"}, Tone::plain));
}

void buildForgetting(Object holder) {
  const auto [panel, sheet] = fourOffers<game::特殊10>(holder, "特殊10", {"スキルを忘却", "Unlearn a Skill"}, "を忘却");
  lead(sheet, "アイコン/bin", {"忘却するスキルを1つ選ぼう。", "Choose 1 skill to unlearn."});
  // Runs after fourOffers, as it reads the places back from the panel. Each moves up by 26 to
  // leave room for a line of text beneath it, which hangs on the sheet and therefore copies the
  // place's x.
  for (int n = 1; n <= 4; ++n) {
    const Object place = panel->_選択肢.at(n - 1);
    place.setPosition(place.position() + Vec2{0, 26});
    picture(place, "空き", "ui/dashed", {0, 0, displayCardSize.x - 12, displayCardSize.y - 12}, rgb(0xcfc3f2, 0.25F));
    panel->_場所.at(n - 1) =
        disabled(label(sheet, "場所" + std::to_string(n), {}, {place.position().x, -258, 410, 44}, style::body(26)));
  }
  wayBack(footerButton(sheet, 0, 1, {"忘れない", "Keep All"}, {panel, "_忘れない"}, Tone::plain));
}

void buildWishes(Object holder) {
  struct Wish {
    const char* icon;
    Words words;
  };
  // The order is tied to the script's handlers: the third entry, the 20 coins, is bound to
  // "_3つ目を選択". Moving an entry here changes what its button does.
  const std::array<Wish, 4> wishes{{
      {"cards", {"この先ずっと、カードの効果が2回発動する", "For the rest of the run, card effects trigger 2 times"}},
      {"skill", {"この先ずっと、スキルが2回発動する", "For the rest of the run, skills activate 2 times"}},
      {"coin", {"コインを20枚得る", "Gain 20 coins"}},
      {"skull",
       {"全ての敵をダウンさせ、このターンのボススキルを無効にする",
        "Take down all enemies and negate this turn's boss skill"}},
  }};
  const auto [panel, sheet] = choicePanel<game::特殊5>(holder, "特殊5", {"シンリュウ降臨", "The Sky Dragon Descends"});
  spotlight(sheet, square(-520, 70, 720), rgb(0xffd35c, 0.7F));
  flourish(picture(sheet, "絵", "カード/特殊レジェンド-シンリュウ", square(-520, 80, 500)),
           {.seconds = 0.8F, .from = {0, 120}}, {.reach = {0, 12}});
  label(
      picture(sheet, "吹き出し", "ui/paper", {-520, -290, 620, 170}), "テキスト",
      {"よくぞ竜の玉を集めた。\n望みを1つ、選ぶがよい。", "You have gathered my pearls.\nChoose 1 reward, little one."},
      {0, 0, 560, 140}, style::ink(38));
  for (int n = 1; n <= 4; ++n) {
    const Wish& wish = wishes.at(n - 1);
    const auto choice = pictureButton(sheet, "願い" + std::to_string(n), "ui/button-blue",
                                      {330, -20 - spread(n - 1, 4, 184), 960, 168}, {panel, nth(n, "を選択")});
    picture(choice, "絵", std::string("アイコン/") + wish.icon, square(-384, 4, 120));
    TextStyle caption = style::left(style::title(40));
    // The last wish has 28 full-width characters, about 1120 units at size 40, and the label is
    // only 740 wide.
    caption.wraps = true;
    label(choice, "テキスト", wish.words, {70, 4, 740, 130}, caption);
  }
}

void buildRefill(Object holder, std::string name, int count) {
  const auto [panel, sheet] = choicePanel<game::補充>(holder, std::move(name), {"カードを補充", "Draw a Card"});
  lead(sheet, "アイコン/cards", {"控えに加えるカードを1枚選ぼう。", "Choose 1 card to add to your hand."});
  const Object row = group(sheet, "選択肢", {0, -66});
  // Scaling the row shrinks cards and gaps together: four cards at a pitch of 490 stand about 421
  // apart on the sheet.
  row.setScale(count == 4 ? 0.86F : 1);
  const Vec2 size = cardSize * handScale;
  for (int n = 1; n <= count; ++n) {
    offerPlace(panel, row, n, {spread(n - 1, count, count == 4 ? 490 : 600), 0, size.x, size.y}, nth(n, "選択"));
  }
}

// The number of winners goes only into the sentence on the sheet. Nothing here hands it to the
// script, so the two have to agree.
void buildGamble(Object holder, std::string name, int count, int winners) {
  const Object root = group(holder, std::move(name));
  const auto panel = root.add<game::博打>();
  panel->_WIN = "博打/WIN";
  panel->_LOSE = "博打/LOSE";
  blocker(root);
  const Object sheet =
      window(root, "ウィンドウ", {"運命の博打", "Gamble"}, {0, -10, count == 4 ? 1660.0F : 1280.0F, 840});
  picture(sheet, "卓", "ui/round", {0, -70, sheet.size().x - 100, 600}, rgb(0x17694c));
  // The counts are captured by value because the text is worked out after this function has
  // returned. The text hangs on the plate, the plate on the sheet and the sheet on the root, hence
  // the three parents up to the script.
  remark(sheet, "説明", "アイコン/dice", {}, {0, 296, 1100, 84})->follow([count, winners](Object text) -> Words {
    // The panel's own flags, since the close already clears the third eye.
    const auto gamble = text.parent().parent().parent().get<game::博打>();
    if (std::ranges::count(gamble->_当たり, true) == 4)
      return {"第3の目が開いた。どれを選んでもWIN！", "Your third eye is open. Every card wins!"};
    return {fmt::format("1枚めくろう。{}枚のうち{}枚がWIN！", count, winners),
            fmt::format("Turn one over. {} of the {} {} WIN!", winners, count, winners == 1 ? "says" : "say")};
  });
  // Four cards span 3 × 376 + 320 = 1448, which fits the table's 1560 in the wide window; three
  // span 1072 and fit the 1180 of the narrow one.
  for (int n = 1; n <= count; ++n) {
    const Object place = offerPlace(panel, sheet, n, {spread(n - 1, count, 376), -70, 320, 460}, nth(n, "を選択"));
    picture(place, "札", "博打/裏", {0, 0, 320, 460});
  }
}

}  // namespace

void buildFirstSkillPanels(Object holder) {
  for (int n = 1; n <= 3; ++n) {
    const auto [panel, sheet] = fourOffers<game::初期スキル習得>(
        holder, fmt::format("初期スキル習得{}", n),
        {fmt::format("最初のスキル {}/3", n), fmt::format("Starting Skill {}/3", n)}, "を習得");
    lead(sheet, "アイコン/book",
         {"スキルを1つ選ぼう。5列の果物がそろうと発動する。",
          "Choose 1 skill. It fires once all five rows show its fruits."});
    wayBack(
        footerButton(sheet, 0, 1, {"習得しない（信用+2）", "Skip (Trust +2)"}, {panel, "_習得しない"}, Tone::plain));
  }

  const Object notice = group(holder, "スキル習得");
  notice.setTakesInput(false);
  const Object sheet = window(notice, "ウィンドウ", {"スキル習得！", "Skill Learned!"}, {0, 0, 680, 800});
  notice.add<game::スキル習得>()->_習得スキル = group(sheet, "習得スキル", {0, -24});
}

void buildChoicePanels(Object holder) {
  // For the nth rarity the skill panel is 特殊n and the item panel is 特殊 n + 5, so レア takes 3 and 8.
  // Numbers 5 and 10 belong to the wishes and the unlearning.
  buildOffersOfRarity<game::特殊1, game::特殊6>(holder, {"コモン", "a Common"});
  buildOffersOfRarity<game::特殊2, game::特殊7>(holder, {"アンコモン", "an Uncommon"});
  buildOffersOfRarity<game::特殊3, game::特殊8>(holder, {"レア", "a Rare"});
  buildOffersOfRarity<game::特殊4, game::特殊9>(holder, {"レジェンド", "a Legendary"});
  buildWishes(holder);
  buildForgetting(holder);
  buildRefill(holder, "補充1", 2);
  buildRefill(holder, "補充2", 4);
  buildGamble(holder, "博打1", 2, 1);
  buildGamble(holder, "博打2", 3, 1);
  buildGamble(holder, "博打3", 4, 3);
  buildGamble(holder, "博打4", 4, 1);
}

}  // namespace scenes
