#include <gmock/gmock.h>

#include <span>
#include <string>
#include <vector>

#include "platform/fonts.h"
#include "platform/text_layout.h"

namespace platform {
namespace {

using testing::ElementsAre;

TextLayout set(std::string text, engine::Vec2 box, engine::TextStyle style = {.size = 10, .minSize = 10}) {
  return layOut({.text = std::move(text), .style = style, .size = box});
}

/// A text, the width of its box, and the lines that it should be laid out in.
struct Wrapping {
  const char* text;
  float width;
  std::vector<std::string> lines;
};

void expectLines(std::span<const Wrapping> cases) {
  for (const auto& [text, width, lines] : cases) EXPECT_EQ(set(text, {width, 0}).lines, lines) << text;
}

TEST(LineBreaking, EndsLinesWhereAReaderWouldPause) {
  const Wrapping cases[] = {
      {"ターン終了時、すべての敵のパワー+3。", 80, {"ターン終了時、", "すべての敵の", "パワー+3。"}},
      {"ランダムな敵にダメージを与える。", 140, {"ランダムな敵に", "ダメージを与える。"}},
      {"Deal damage to all enemies.", 125, {"Deal damage", "to all enemies."}},
      {"a  b\n\n  c", 100, {"a  b", "", "  c"}},
      {"このターンの間これ以前に発動したスキル", 90, {"このターンの間", "これ以前に", "発動したスキル"}},
      {"ランダムな敵に1ボルトダメージを与える", 100, {"ランダムな敵に", "1ボルトダメージを", "与える"}},
      {"次回以降のボルト\nのダメージを1増やす", 90, {"次回以降のボルトの", "ダメージを1増やす"}},
  };
  expectLines(cases);
}

// "この", "その" and "一番" go with the word they qualify, and "とき" with the verb before it, which ends the phrase,
// as "中" ends a noun's.
TEST(LineBreaking, KeepsAQualifierWithWhatItQualifies) {
  const Wrapping cases[] = {
      {"このスキルを忘却したとき12コインを得る", 120, {"このスキルを忘却したとき", "12コインを得る"}},
      {"このスキルを忘却したとき12コインを得る", 110, {"このスキルを", "忘却したとき", "12コインを得る"}},
      {"カードをプレイしたとき 他のランダムな控えのカード1枚に2パワーを与える",
       100,
       {"カードを", "プレイしたとき", "他のランダムな", "控えのカード1枚に", "2パワーを与える"}},
      {"そのカードはこの対戦中パワーが9増える", 110, {"そのカードはこの対戦中", "パワーが9増える"}},
      {"そのカードはこの対戦中パワーが9増える", 100, {"そのカードは", "この対戦中", "パワーが9増える"}},
      {"全ての敵のパワーをその平均値にする", 80, {"全ての敵の", "パワーを", "その平均値にする"}},
      {"一番パワーの高い敵1体と一番パワーの低い味方1体をダウンさせる",
       170,
       {"一番パワーの高い敵1体と", "一番パワーの低い", "味方1体をダウンさせる"}},
  };
  expectLines(cases);
}

// A line break of the text's own that ends a sentence stays where the text wraps, though a phrase seems to run on
// across it: two save notices on the title are one to a line, and a story's sentence ends its line.
TEST(LineBreaking, KeepsALineBreakThatEndsASentence) {
  const Wrapping cases[] = {
      {"続きから遊べません\nここにはセーブできないため、進み具合は残りません",
       180,
       {"続きから遊べません", "ここにはセーブできないため、", "進み具合は残りません"}},
      {"読み込めませんでした\nそのまま残します\nこのまま続けます",
       110,
       {"読み込めませんでした", "そのまま残します", "このまま続けます"}},
      {"宝箱が見つかった。\nふたを開けてみよう。", 100, {"宝箱が見つかった。", "ふたを開けてみよう。"}},
      {"「次こそ出ます」\nと機械が言う。", 80, {"「次こそ出ます」", "と機械が言う。"}},
  };
  expectLines(cases);
}

/// Each pair of words on either side of a place where the layout wrapped a line.
std::vector<std::string> wrapsOf(const TextLayout& layout) {
  std::vector<std::string> wraps;
  for (std::size_t i = 0; i + 1 < layout.lines.size(); ++i) {
    if (!layout.wrapped[i]) continue;
    const std::string& line = layout.lines[i];
    const std::string& next = layout.lines[i + 1];
    wraps.push_back(line.substr(line.rfind(' ') + 1) + " / " + next.substr(0, next.find(' ')));
  }
  return wraps;
}

// In every width that has room for its longest words and the numbers with them, a number or an ordinal stays with the
// word that it counts, whichever side that word is on, and "and" or "or" with the number after it.
TEST(LineBreaking, KeepsANumberWithTheWordItCounts) {
  const struct {
    const char* text;
    std::vector<std::string> parted;
    float narrowest = 90;  // with room for the words that may not be parted
  } cases[] = {
      {"If it is already 0, deal 22 damage to that enemy.", {"22 / damage", "is / already", "already / 0,"}},
      {"Every 3rd play, draw a card from the pile.", {"3rd / play,"}},
      {"Replace a card in your hand. Choose 1 of 4 items.", {"1 / of", "of / 4"}},
      {"Deal 7 damage to the enemies in the rows 3 and 1.", {"7 / damage", "rows / 3", "and / 1."}},
      {"Put a curse on the enemy in the 5th row.", {"5th / row."}},
      {"Agents become about 3.5% more likely to be drawn.", {"3.5% / more"}},
      {"At the start of your turn, get 1 coin, or 3 coins if you have exactly 1 health.",
       {"1 / coin,", "or / 3", "3 / coins", "exactly / 1", "1 / health."}},
      {"Give 6 power to the 1st and 5th cards in your hand.",
       {"6 / power", "1st / and", "and / 5th", "5th / cards"},
       110},
      {"Power 12 → 15 and Effect 4 → 6 on each card.", {"12 / →", "→ / 15", "4 / →", "→ / 6"}},
      {"Deal 5 damage. If your health is 3 or higher, deal 5 more.", {"3 / or", "or / higher,"}},
  };
  for (const auto& [text, parted, narrowest] : cases) {
    for (float width = narrowest; width < 300; width += 5) {
      for (const std::string& wrap : wrapsOf(set(text, {width, 0}))) {
        EXPECT_THAT(parted, testing::Not(testing::Contains(wrap))) << text << " at " << width;
      }
    }
  }
}

// Nor is a Japanese number parted from the arrow beside it, in any width with room for "パワー 12".
TEST(LineBreaking, KeepsAnArrowWithTheNumbersBesideIt) {
  for (float width = 55; width < 200; width += 5) {
    const std::vector<std::string> lines = set("パワー 12 → 15 効果 4 → 6", {width, 0}).lines;
    for (const std::string& line : lines) {
      EXPECT_FALSE(line.starts_with("→") || line.ends_with("→")) << line << " at " << width;
    }
  }
}

// Where another break fits as well, a short word is not left alone on the last line, nor on the first.
TEST(LineBreaking, LeavesNoShortWordAloneOnTheLastLine) {
  const Wrapping cases[] = {
      {"Get a Dragon Pearl.", 75, {"Get a", "Dragon Pearl."}},
      {"Find a treasure chest.", 80, {"Find a", "treasure chest."}},
      {"Cannot be swapped.", 80, {"Cannot", "be swapped."}},
      {"Remove a random cursed item.", 95, {"Remove a random", "cursed item."}},
  };
  expectLines(cases);
}

// Of two settings about as even, the line does not end on an article or a preposition, which leans on the word after
// it; a sentence is still kept whole by such a break where the other would run it on.
TEST(LineBreaking, EndsNoLineOnAWordThatLeansOnTheNext) {
  const engine::TextStyle skill{.size = 48, .minSize = 44, .narrowest = 0.85F};
  const struct {
    const char* text;
    std::vector<std::string> lines;
  } cases[] = {
      {"Every enemy battles the ally in front right now. You lose no health.",
       {"Every enemy battles", "the ally in front right now.", "You lose no health."}},
      {"Raise the ally with the lowest power to match the ally with the highest power.",
       {"Raise the ally with the lowest", "power to match the ally", "with the highest power."}},
      {"Take down the enemy with the highest power and the ally with the highest power.",
       {"Take down the enemy with", "the highest power and the ally", "with the highest power."}},
      {"Double the power of all allies on the field. Unlearn this skill after activating.",
       {"Double the power of", "all allies on the field.", "Unlearn this skill after activating."}},
  };
  for (const auto& [text, lines] : cases) EXPECT_EQ(set(text, {840, 266}, skill).lines, lines) << text;
}

// A sentence that starts within a line and goes on past it starts a line of its own instead, where the box has room
// at the same size for the lines that takes; two short sentences still share a line.
TEST(LineBreaking, StartsASentenceOnANewLineRatherThanRunningItOn) {
  const engine::TextStyle skill{.size = 48, .minSize = 44, .narrowest = 0.85F};
  const struct {
    const char* text;
    engine::Vec2 box;
    engine::TextStyle style;
    std::vector<std::string> lines;
  } cases[] = {
      {"Deal 20 damage to the enemies in the 2nd and\n4th rows. Give 6 power to the enemies\nin the 1st, 3rd, and 5th "
       "rows.",
       {840, 266},
       skill,
       {"Deal 20 damage to the enemies", "in the 2nd and 4th rows.", "Give 6 power to the enemies",
        "in the 1st, 3rd, and 5th rows."}},
      {"Deal 36 damage to the enemy with\nthe lowest power. If the enemy goes down,\nyou get the excess amount in "
       "coins.",
       {840, 266},
       skill,
       {"Deal 36 damage to the enemy", "with the lowest power.", "If the enemy goes down, you",
        "get the excess amount in coins."}},
      {"Deal 5 damage to all enemies. If your\nhealth is 3 or higher, deal 5\nadditional damage to all enemies.",
       {900, 124},
       {.size = 40, .minSize = 35},
       {"Deal 5 damage to all enemies.", "If your health is 3 or higher, deal", "5 additional damage to all enemies."}},
      {"Deal 2 damage. Gain 1 coin.", {900, 124}, {.size = 40, .minSize = 35}, {"Deal 2 damage. Gain 1 coin."}},
  };
  for (const auto& [text, box, style, lines] : cases) EXPECT_EQ(set(text, box, style).lines, lines) << text;
}

TEST(LineBreaking, KeepsSmallKanaAndClosingMarksOffTheStartOfALine) {
  for (int width = 40; width < 200; width += 10) {
    for (const std::string& line :
         set("スーパーマッチョの「シャッフル」だった。", {static_cast<float>(width), 0}).lines) {
      EXPECT_THAT(line.substr(0, 3), testing::Not(testing::AnyOf("ー", "ッ", "ョ", "ャ", "っ", "」", "。"))) << width;
      EXPECT_FALSE(line.ends_with("「")) << width;
    }
  }
}

TEST(TextFitting, ShrinksNoFurtherThanItsMinimumAndSaysWhenThatIsNotEnough) {
  const engine::TextStyle oneLine{.size = 40, .wraps = false, .minSize = 20};
  EXPECT_EQ(set("五列勝負", {160, 40}, oneLine).size, 40);

  const TextLayout shrunk = set("五列勝負", {120, 40}, oneLine);
  EXPECT_THAT(shrunk.size, testing::AllOf(testing::Le(30), testing::Gt(28)));
  EXPECT_FALSE(shrunk.overflows);

  for (const engine::Vec2 box : {engine::Vec2{70, 40}, engine::Vec2{160, 15}}) {
    const TextLayout cramped = set("五列勝負", box, oneLine);
    EXPECT_EQ(cramped.size, 20);
    EXPECT_TRUE(cramped.overflows);
  }
}

TEST(TextFitting, AnOptedInTextGetsNarrowerBeforeItShrinks) {
  const engine::TextStyle narrowing{.size = 40, .wraps = false, .minSize = 20, .narrowest = 0.85F};
  const TextLayout wide = set("五列勝負", {160, 40}, narrowing);
  EXPECT_EQ(wide.narrowing, 1);

  const TextLayout narrowed = set("五列勝負", {145, 40}, narrowing);
  EXPECT_EQ(narrowed.size, 40);
  EXPECT_THAT(narrowed.narrowing, testing::AllOf(testing::Le(145.0F / 160), testing::Ge(0.85F)));
  EXPECT_LE(narrowed.bounds.high.x - narrowed.bounds.low.x, 145.01F);
  EXPECT_FALSE(narrowed.overflows);

  const TextLayout shrunk = set("五列勝負", {120, 40}, narrowing);
  EXPECT_EQ(shrunk.narrowing, 0.85F);
  EXPECT_THAT(shrunk.size, testing::AllOf(testing::Lt(40), testing::Gt(34)));
  EXPECT_FALSE(shrunk.overflows);

  // Wrapped text takes fewer lines before it shrinks.
  const engine::TextStyle paragraph{.size = 10, .minSize = 10, .narrowest = 0.8F};
  const TextLayout lines = set("ランダムな敵にダメージを与える。", {80, 25}, paragraph);
  EXPECT_THAT(lines.lines, ElementsAre("ランダムな敵に", "ダメージを与える。"));
  EXPECT_EQ(lines.size, 10);
  EXPECT_LT(lines.narrowing, 1);
}

// A text that may be set narrower is so only where no setting at its full width fits with every word whole, no phrase
// parted and no line cut short between two others, in as many lines as its box has room for.
TEST(TextFitting, NarrowsOnlyWhereItsFullWidthFitsNoWay) {
  const engine::TextStyle skill{.size = 48, .minSize = 44, .narrowest = 0.85F};
  const TextLayout wide =
      set("Deal all enemies the damage equal to\nthe number of times you lost by gambling.\n(current 0)", {840, 266},
          skill);
  EXPECT_EQ(wide.narrowing, 1);
  EXPECT_EQ(wide.size, 48);
  EXPECT_THAT(wide.lines, ElementsAre("Deal all enemies the damage", "equal to the number of",
                                      "times you lost by gambling.", "(current 0)"));
  const TextLayout japanese =
      set("全ての敵に今まで失敗した博打スキルの数と\n同じ数のダメージを与える（現在 0）", {840, 266}, skill);
  EXPECT_EQ(japanese.narrowing, 1);
  EXPECT_EQ(japanese.size, 48);

  // A short first word alone is a smaller flaw than squeezed letters, in a card with room for more lines; a line cut
  // short between two others is not.
  const engine::TextStyle card{.size = 76, .minSize = 73.72F, .narrowest = 0.8F};
  const TextLayout deal = set("Deal 5 damage to a random enemy.", {586, 444}, card);
  EXPECT_THAT(deal.lines, ElementsAre("Deal", "5 damage to a", "random enemy."));
  EXPECT_EQ(deal.narrowing, 1);
  const TextLayout gain = set("Gain 1 Trust Level.", {586, 444}, card);
  EXPECT_THAT(gain.lines, ElementsAre("Gain", "1 Trust Level."));
  EXPECT_EQ(gain.narrowing, 1);
  EXPECT_EQ(gain.size, 76);
  const TextLayout gravity =
      set("Deal 8 damage to all characters on the field.\nContinue until someone goes down.", {840, 266}, skill);
  EXPECT_THAT(gravity.lines,
              ElementsAre("Deal 8 damage to all", "characters on the field.", "Continue until someone", "goes down."));
}

// A text keeps its full size wherever it fits so with every word whole, on more lines if it must.
TEST(TextFitting, ShrinksOnlyWhereItFitsNoOtherWay) {
  const TextLayout roomy = set("すべての敵に毒を\n与える。", {280, 400}, {.size = 40});
  // The line broken by hand after a particle is joined, for the text wraps anyway and that saves a line.
  EXPECT_THAT(roomy.lines, ElementsAre("すべての敵に", "毒を与える。"));
  EXPECT_EQ(roomy.size, 40);
  // Lower, it runs the sentence on past the line broken by hand; it shrinks only where nothing else fits.
  const TextLayout low = set("すべての敵に毒を\n与える。", {280, 90}, {.size = 40});
  EXPECT_THAT(low.lines, ElementsAre("すべての敵に", "毒を与える。"));
  EXPECT_EQ(low.size, 40);
  EXPECT_LT(set("すべての敵に毒を\n与える。", {400, 45}, {.size = 40}).size, 40);
  // Short lines broken by hand for a narrower box are joined after a particle where that saves a line, though each
  // fits; two lines set for their box keep it.
  const TextLayout held = set("＜侵攻前効果＞\n控えの2列目の\nカードを\n入れ替える", {500, 400}, {.size = 40});
  EXPECT_EQ(held.lines.size(), 3U);
  EXPECT_EQ(held.size, 40);
  EXPECT_THAT(set("ランダムな仲間2体の\nパワーを入れ替える", {900, 124}, {.size = 40}).lines,
              ElementsAre("ランダムな仲間2体の", "パワーを入れ替える"));
  EXPECT_THAT(set("Invincible", {150, 400}, {.size = 40}).lines, ElementsAre("Invincible"));
}

// A text whose box has room for more lines takes them before it shrinks much, and an English text that has to shrink
// lets its sentences run on past the lines it was broken into by hand only where that keeps it larger; a label on a
// line of its own stays there.
TEST(TextFitting, WrapsBeforeItShrinks) {
  const engine::TextStyle style{.size = 32, .minSize = 22};
  const struct {
    const char* text;
    engine::Vec2 box;
    float smallest;
    const char* firstLine;
  } cases[] = {
      {"1列目の場の味方と\nそれと同じタイプの味方全てに\n6パワーを与える\n対象の列は毎ターン入れ替わる",
       {320, 222},
       29,
       "1列目の場の味方と"},
      {"Give 4 power to a random ally on the field.\nRepeat this for the number of skills\nactivated this turn.",
       {320, 222},
       29,
       "Give 4 power"},
      {"Take it\nA random ally drops to 0 power", {240, 80}, 22, "Take it"},
  };
  for (const auto& [text, box, smallest, firstLine] : cases) {
    const TextLayout layout = set(text, box, style);
    EXPECT_GE(layout.size, smallest) << text;
    EXPECT_FALSE(layout.overflows) << text;
    ASSERT_FALSE(layout.lines.empty());
    EXPECT_EQ(layout.lines.front(), firstLine) << text;
  }
}

// An English text's own line break stays where it ends a sentence, a title or a label, or comes before an item of a
// list; within a sentence it was made for another box, and the text runs on and wraps afresh.
TEST(TextFitting, KeepsTheOwnLinesOfAnEnglishTextOnlyBetweenSentencesAndItems) {
  const engine::TextStyle card{.size = 40, .minSize = 35};
  const struct {
    const char* text;
    std::vector<std::string> lines;
  } cases[] = {
      {"Deal 21 damage to the enemy\nin the 5th row.\nGain your coins by 3 next turn.",
       {"Deal 21 damage to the enemy in the 5th row.", "Gain your coins by 3 next turn."}},
      {"Deal 7 damage to the enemies\nin the rows 3 and 1\nfor each fruit they have.",
       {"Deal 7 damage to the enemies in the", "rows 3 and 1 for each fruit they have."}},
      {"Put a curse on the enemy\nin the 5th row. That enemy will go down next turn.",
       {"Put a curse on the enemy in the 5th row.", "That enemy will go down next turn."}},
      {"[Fear]\nAn enemy with Fear\ncannot attack.", {"[Fear]", "An enemy with Fear cannot attack."}},
      {"Choose one\n・Gain 3 coins\n・Heal 1 health", {"Choose one", "・Gain 3 coins", "・Heal 1 health"}},
      {"SDL2: zlib License\nfmt: MIT License", {"SDL2: zlib License", "fmt: MIT License"}},
      {"Power 1 → 2\nEffect 4 → 5", {"Power 1 → 2", "Effect 4 → 5"}},
  };
  for (const auto& [text, lines] : cases) {
    const TextLayout layout = set(text, {900, 160}, card);
    EXPECT_EQ(layout.lines, lines) << text;
    EXPECT_EQ(layout.size, 40) << text;
  }
  // Notices, one to a line, that end with no stop.
  const TextLayout notices = set("The save was damaged; it is kept as save.damaged-1.json\nNothing can be saved here",
                                 {1500, 112}, {.size = 34, .minSize = 23, .itemised = true});
  EXPECT_THAT(notices.lines,
              ElementsAre("The save was damaged; it is kept as save.damaged-1.json", "Nothing can be saved here"));
}

// A full-width bracket or stop has its ink in one half of its square: a centred or end-aligned line stands by its ink,
// to within the side bearings of a kana (0.15 em).
TEST(TextLayout, PlacesALineByItsInkWhereABracketOrAStopEndsIt) {
  constexpr float room = 400;
  const auto inkOf = [](const TextLayout& layout) {
    const TextLayout::Glyph& first = layout.glyphs.front();
    const TextLayout::Glyph& last = layout.glyphs.back();
    return std::pair(first.pen.x + fonts::ink(engine::Font::body, first.character).left * layout.size,
                     last.pen.x + fonts::ink(engine::Font::body, last.character).right * layout.size);
  };
  for (const char* text : {"習得しない（信用+2）", "「次こそ出ます」", "ターン終了時、", "（切り上げ）する"}) {
    const auto [left, right] = inkOf(set(text, {room, 0}, {.size = 20}));
    EXPECT_NEAR(room / 2 + left, room / 2 - right, 3) << text;
    const auto [start, end] = inkOf(set(text, {room, 0}, {.size = 20, .align = engine::Align::end}));
    EXPECT_NEAR(end, room / 2, 3) << text;
    EXPECT_EQ(set(text, {room, 0}, {.size = 20, .align = engine::Align::start}).glyphs.front().pen.x, -room / 2);
  }
}

TEST(TextLayout, TakesMissingGlyphsFromTheOtherFontAndReportsTheRest) {
  EXPECT_EQ(set("27→20＜毒＞", {}).missing, "");
  EXPECT_EQ(set("a🦊b", {}).missing, "🦊");
}

TEST(TextLayout, PutsInlaysInRunsOfBlanksOnly) {
  const TextLayout layout = layOut({.text = "a b      c", .inlays = {{"one"}, {"too many"}}});
  ASSERT_EQ(layout.inlays.size(), 1);
  EXPECT_GT(layout.inlays[0].x - layout.inlaySize / 2, layout.glyphs[1].pen.x);
  EXPECT_LT(layout.inlays[0].x + layout.inlaySize / 2, layout.glyphs[2].pen.x);
}

}  // namespace
}  // namespace platform
