#include "platform/text_layout.h"

#include <algorithm>
#include <array>
#include <limits>
#include <map>
#include <mutex>
#include <optional>

#include "platform/bitmap.h"
#include "platform/fonts.h"
#include "platform/line_breaking.h"
#include "platform/phrases.h"
#include "platform/pictures.h"
#include "platform/utf8.h"

namespace platform {

using engine::Align;
using engine::Vec2;

namespace {

// In ems.
constexpr float ascent = 0.88F;
constexpr float inlaySide = 1.25F;
constexpr float inlayRoom = 1.4F;

// On the scale of a Paragraph's costs, which is percent of shrinking.
constexpr float shrinkStep = 3;
constexpr float narrowingStep = 0.025F;  // of the width
constexpr float wrapCost = 5;
constexpr float rewrapCost = 32;  // of wrapping a text that was already broken into lines by hand
constexpr float crampedLineCost = 100;
constexpr float unnoticedShrinking = 15;  // percent
constexpr float wordSplitShrinking = 10;  // percent that is worth keeping every word whole

std::u32string decode(std::string_view utf8) {
  std::u32string text = decodeUtf8(utf8);
  std::erase_if(text, [](char32_t c) { return c == U'\r' || c == U'\u200b' || c == U'\ufe0f'; });
  std::ranges::replace(text, U'\t', U' ');
  return text;
}

std::string encode(std::u32string_view text) {
  std::string utf8;
  for (const char32_t c : text) {
    const int more = c < 0x80 ? 0 : c < 0x800 ? 1 : c < 0x10000 ? 2 : 3;
    utf8 += static_cast<char>(more == 0 ? c : 0xff80U >> more | c >> (6 * more));
    for (int i = more - 1; i >= 0; --i) utf8 += static_cast<char>(0x80U | (c >> (6 * i) & 0x3fU));
  }
  return utf8;
}

bool among(char32_t character, std::u32string_view set) { return set.find(character) != std::u32string_view::npos; }

/// How far across its square a picture's ink reaches, from 0 to 1: a narrow picture stands in the middle of its
/// square, and a stop after it should stand by its ink as it does by a letter's. 1 for a picture that is not to be had.
float inkReach(const std::string& sprite) {
  static std::mutex guard;
  static std::map<std::string, float, std::less<>> reaches;
  const std::scoped_lock lock(guard);
  if (const auto found = reaches.find(sprite); found != reaches.end()) return found->second;
  float reach = 1;
  try {
    const Bitmap bitmap = loadPng(pictureFile(sprite));
    int right = 0;
    for (int y = 0; y < bitmap.height; ++y) {
      for (int x = bitmap.width - 1; x >= right; --x) {
        if ((bitmap.row(y)[x] >> 24) >= 0x80) {
          right = x + 1;
          break;
        }
      }
    }
    if (bitmap.width > 0 && right > 0) reach = static_cast<float>(right) / static_cast<float>(bitmap.width);
  } catch (const std::exception&) {  // NOLINT(bugprone-empty-catch): the square's edge stands in for its ink
  }
  reaches.emplace(sprite, reach);
  return reach;
}

/// Each of the first `inlays` runs of blanks becomes one mark, the picture `pictures[pictures.size() - inlays]`.
Paragraph paragraphOf(std::u32string_view source, engine::Font font, std::size_t& inlays,
                      const std::vector<engine::Inlay>& pictures) {
  std::u32string text;
  std::vector<float> advances;
  for (std::size_t i = 0; i < source.size();) {
    std::size_t end = i;
    float blanks = 0;
    for (; inlays > 0 && end < source.size() && isBlank(source[end]); ++end)
      blanks += fonts::advance(font, source[end]);
    if (end > i + 1 || (end > i && source[i] != U' ')) {
      const std::string& sprite = pictures.at(pictures.size() - inlays--).sprite;
      // A stop right after a picture stands close to it, as after a word: the blanks held a space before the picture
      // and one after it, and only the first stays.
      const bool stop = end < source.size() && among(source[end], U".,;:!?");
      if (stop && source[i] == U' ' && i > 0 && !isBlank(source[i - 1])) {
        text += U' ';
        advances.push_back(fonts::advance(font, U' '));
      }
      text += inlayMark;
      // The picture takes its square all the same: the stop stands in what is clear of its ink.
      advances.push_back(stop ? inlaySide * inkReach(sprite) : std::max(blanks, inlayRoom));
      i = end;
    } else {
      text += source[i];
      advances.push_back(fonts::advance(font, source[i++]));
    }
  }
  return {std::move(text), advances};
}

bool isJapanese(char32_t c) { return (c >= U'ぁ' && c <= U'ヿ' && c != U'・') || (c >= U'\u3400' && c <= U'\u9fff'); }

bool isHiragana(char32_t c) { return c >= U'ぁ' && c <= U'ゟ'; }

/// Whether the text before `end` closes a sentence: with a full stop or a closing mark, or with a polite ending, as the
/// save notices do that the title puts one to a line.
bool endsSentence(std::u32string_view text, std::size_t end) {
  const std::u32string_view before = text.substr(0, end);
  constexpr std::array<std::u32string_view, 5> endings{U"ます", U"ません", U"ました", U"です", U"でした"};
  return (!before.empty() && among(before.back(), U"。！？!?」』）)…")) ||
         std::ranges::any_of(endings, [&](std::u32string_view ending) { return before.ends_with(ending); });
}

/// Line breaks of the text's own within a Japanese phrase (before the particle that ends it), put there to end a line
/// in a box of one width: they are no use once the text wraps. One that ends a sentence stays.
std::u32string withPhrasesJoined(std::u32string text) {
  std::u32string flat = text;
  std::erase(flat, U'\n');
  const std::vector<bool> starts = phraseStarts(flat);
  std::u32string joined;
  std::size_t place = 0;  // in the flat text
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] != U'\n') {
      joined += text[i];
      ++place;
    } else if (i == 0 || i + 1 == text.size() || !isJapanese(text[i - 1]) || !isHiragana(text[i + 1]) ||
               starts[place] || endsSentence(text, i)) {
      joined += text[i];
    }
  }
  return joined;
}

/// Line breaks of the text's own within English sentences made blanks, and those between sentences too if there are
/// no others: a text with a heading or a label on a line of its own keeps that. In Japanese such a break is often all
/// that parts two clauses, after the ending of a verb, and it becomes the blank that parts them within a line.
std::u32string withSentencesJoined(std::u32string text) {
  const auto isLower = [](char32_t c) { return (c >= U'a' && c <= U'z') || isDigit(c); };
  const auto isLetter = [&](char32_t c) { return isLower(c) || (c >= U'A' && c <= U'Z'); };
  const auto within = [&](std::size_t i) {
    return i > 0 && i + 1 < text.size() && (isLetter(text[i - 1]) || among(text[i - 1], U",)")) && isLower(text[i + 1]);
  };
  const auto between = [&](std::size_t i) {
    return i > 0 && i + 1 < text.size() && text[i - 1] == U'.' && (isLetter(text[i + 1]) || text[i + 1] == U'(');
  };
  const auto clauses = [&](std::size_t i) {
    return i > 0 && i + 1 < text.size() && among(text[i - 1], U"えしてりきみびぎち") && isJapanese(text[i + 1]);
  };
  bool prose = true;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == U'\n') prose = prose && (within(i) || between(i) || clauses(i));
  }
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == U'\n' && (within(i) || clauses(i) || (prose && between(i)))) text[i] = U' ';
  }
  return text;
}

/// Whether a line of an English text starts an item of a list, or with a picture.
bool startsListItem(std::u32string_view line) {
  const bool numbered = line.size() > 1 && isDigit(line[0]) && among(line[1], U".)");
  const bool marked = line.size() > 1 && among(line[0], U"-*") && line[1] == U' ';
  return !line.empty() && (numbered || marked || among(line[0], U"・•") || isBlank(line[0]));
}

/// Whether a line names a value and its change: "Power 1 → 2".
bool namesChange(std::u32string_view line) {
  const std::size_t arrow = line.find(U'→');
  return arrow != std::u32string_view::npos && std::ranges::any_of(line.substr(0, arrow), isDigit) &&
         std::ranges::any_of(line.substr(arrow), isDigit);
}

/// An English text's own line breaks were made for another font and box. One stays where its line ends a sentence or
/// names what follows ("[Fear]", "Ability:", a title of a few words), where a line is empty, before an item of a list,
/// between lines that each give a name and what it is ("SDL2: zlib License"), and between lines that each name a value
/// and its change ("Power 1 → 2" over "Effect 4 → 5"); every other becomes a blank, and the text is wrapped afresh.
std::u32string withOwnBreaksJoined(std::u32string_view text) {
  if (std::ranges::any_of(text, isJapanese)) return std::u32string(text);
  std::u32string joined;
  std::size_t lineStart = 0;  // in the joined text
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] != U'\n') {
      joined += text[i];
      continue;
    }
    std::size_t end = joined.size();
    while (end > lineStart && isBlank(joined[end - 1])) --end;
    const std::u32string_view next = text.substr(i + 1, text.find(U'\n', i + 1) - i - 1);
    const std::u32string_view line = std::u32string_view(joined).substr(lineStart, end - lineStart);
    const bool labelled =
        line.find(U": ") != std::u32string_view::npos && next.find(U": ") != std::u32string_view::npos;
    // A title of a few words over what it names: "Take it" over "A random ally drops to 0 power".
    const bool heading = !line.empty() && !next.empty() && next[0] >= U'A' && next[0] <= U'Z' && line.back() != U',' &&
                         std::ranges::count(line, U' ') < 3;
    const bool changes = namesChange(line) && namesChange(next);
    const bool kept = line.empty() || next.empty() || among(line.back(), U".!?:)）”\"』」>＞…]】") ||
                      startsListItem(next) || labelled || heading || changes;
    if (kept) {
      joined += U'\n';
      lineStart = joined.size();
    } else if (end == joined.size()) {
      joined += U' ';
    }
  }
  return joined;
}

/// A Japanese line break of the text's own after a particle ends no sentence: the sentence goes on past it. Such
/// breaks are joined where the text would otherwise have to shrink.
std::u32string withParticleBreaksJoined(std::u32string_view text) {
  std::u32string joined;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const bool within = text[i] == U'\n' && i > 0 && i + 1 < text.size() &&
                        among(text[i - 1], U"にをがはとのでへもや×") && !isBlank(text[i + 1]) && text[i + 1] != U'\n';
    if (!within) joined += text[i];
  }
  return joined;
}

enum class Joining : std::uint8_t { none, phrases, sentences };

std::vector<Paragraph> paragraphsOf(const engine::TextRun& run, Joining joining, bool particles = false) {
  std::u32string own = run.style.itemised ? decode(run.text) : withOwnBreaksJoined(decode(run.text));
  if (particles && !run.style.itemised) own = withParticleBreaksJoined(own);
  const std::u32string text = joining == Joining::sentences ? withSentencesJoined(withPhrasesJoined(own))
                              : joining == Joining::phrases ? withPhrasesJoined(own)
                                                            : own;
  std::vector<Paragraph> paragraphs;
  std::size_t inlays = run.inlays.size();
  for (std::size_t begin = 0; begin < text.size();) {
    const std::size_t end = std::min(text.find(U'\n', begin), text.size());
    paragraphs.push_back(paragraphOf(text.substr(begin, end - begin), run.style.font, inlays, run.inlays));
    begin = end + 1;
  }
  return paragraphs;
}

/// Whether the paragraph fits on one line at the text's full size, as narrow as its style lets it be.
bool fitsAcross(const Paragraph& paragraph, const engine::TextRun& run) {
  constexpr float tolerance = 0.01F;
  const float narrowest = std::clamp(run.style.narrowest, 0.5F, 1.0F);
  const float width = paragraph.offset(paragraph.text().size()) * run.style.size * narrowest;
  return run.size.x <= 0 || width <= run.size.x + tolerance;
}

/// A little smaller goes unnoticed; a lot smaller is hard to read.
float shrinkCost(float percent) { return percent * (1 + percent / 25); }

/// One way to set the text.
struct Setting {
  float size = 0;
  float narrowing = 1;
  std::vector<std::pair<const Paragraph*, Paragraph::Line>> lines;
  float cost = 0;
  bool fits = true;
  bool splitsWords = false;
  float worstBreak = 0;
  int runOns = 0;
  int stubs = 0;
  bool leavesWordAlone = false;
  float shortest = 1;

  float spacing = 1;

  float height() const { return (static_cast<float>(lines.size()) * spacing - (spacing - 1)) * size; }
};

Setting setAt(const std::vector<Paragraph>& paragraphs, const engine::TextRun& run, float size, float narrowing,
              float lineCost, Paragraph::Sentences sentences) {
  constexpr float unlimited = std::numeric_limits<float>::infinity();
  constexpr float tolerance = 0.01F;
  const float width = run.size.x > 0 ? (run.size.x + tolerance) / (size * narrowing) : unlimited;
  Setting setting{.size = size,
                  .narrowing = narrowing,
                  .cost = shrinkCost(100 * (1 - size / run.style.size)),
                  .spacing = run.style.lineSpacing};
  for (const Paragraph& paragraph : paragraphs) {
    const Paragraph::Wrapping wrapping =
        paragraph.wrap(run.style.wraps ? width : unlimited, lineCost, sentences, &paragraph != &paragraphs.front());
    const auto wraps = static_cast<float>(wrapping.lines.size() - 1);
    setting.cost += wrapping.cost + wraps * (paragraphs.size() > 1 ? rewrapCost : wrapCost);
    setting.splitsWords = setting.splitsWords || wrapping.splitsWords;
    setting.worstBreak = std::max(setting.worstBreak, wrapping.worstBreak);
    setting.runOns += wrapping.runOns;
    setting.stubs += wrapping.stubs;
    setting.leavesWordAlone = setting.leavesWordAlone || wrapping.leavesWordAlone;
    setting.shortest = std::min(setting.shortest, wrapping.shortest);
    for (const Paragraph::Line& line : wrapping.lines) {
      setting.lines.emplace_back(&paragraph, line);
      if (line.width > width) setting.fits = false;
    }
  }
  if (run.size.y > 0 && setting.height() > run.size.y + tolerance) setting.fits = false;
  return setting;
}

/// A sentence that starts within a line ends on it, where the box has room at that size for the lines that takes; and
/// one that ends within a line that another started does not start another there, where that takes no more lines.
Setting setAt(const std::vector<Paragraph>& paragraphs, const engine::TextRun& run, float size, float narrowing,
              float lineCost) {
  using Sentences = Paragraph::Sentences;
  Setting setting = setAt(paragraphs, run, size, narrowing, lineCost, Sentences::mayRunOn);
  if ((setting.runOns == 0 && setting.stubs == 0) || !setting.fits) return setting;
  constexpr float shortLine = 0.5F;  // of the width, where a line that is not the last looks cut off
  const auto asWell = [&](const Setting& other, const Setting& than) {
    return other.fits && (!other.splitsWords || than.splitsWords) && (!other.leavesWordAlone || than.leavesWordAlone) &&
           other.shortest >= std::min(than.shortest, shortLine);
  };
  const float cost = setting.cost;  // which sets the size
  if (setting.runOns > 0) {
    Setting started = setAt(paragraphs, run, size, narrowing, lineCost, Sentences::startLines);
    if (started.runOns < setting.runOns && asWell(started, setting)) setting = std::move(started);
  }
  if (setting.stubs > 0) {
    Setting apart = setAt(paragraphs, run, size, narrowing, lineCost, Sentences::standApart);
    const bool fewer = apart.runOns <= setting.runOns && apart.stubs < setting.stubs;
    if (fewer && apart.lines.size() <= setting.lines.size() && asWell(apart, setting)) setting = std::move(apart);
  }
  setting.cost = cost;
  return setting;
}

/// Wrap before shrinking: a text may be set a little smaller to keep its lines, but not much smaller than the largest
/// size at which it fits on more lines with every word whole. Nor does it split a word where a little smaller keeps
/// them whole.
Setting shrunkSetting(const std::vector<Paragraph>& paragraphs, const engine::TextRun& run, float narrowing) {
  const float largest = run.style.size;
  const float smallest = run.style.minSize > 0 ? std::min(run.style.minSize, largest) : largest * 0.6F;
  std::optional<Setting> best;
  std::optional<Setting> whole;  // the best that splits no word
  float smallestWorthIt = 0;     // known once a size fits with every word whole
  const auto chosen = [&] {
    return whole && whole->size >= best->size * (1 - wordSplitShrinking / 100) ? *whole : *best;
  };
  for (int step = 0;; ++step) {
    const float shrinking = static_cast<float>(step) * shrinkStep;
    if (best && best->cost <= shrinkCost(shrinking)) return chosen();
    const float size = std::max(largest * (1 - shrinking / 100), smallest);
    if (whole && size < smallestWorthIt) return chosen();
    Setting setting = setAt(paragraphs, run, size, narrowing, wrapCost);
    if (!setting.fits) setting = setAt(paragraphs, run, size, narrowing, crampedLineCost);
    if (setting.fits) {
      if (!best || setting.cost < best->cost) best = setting;
      if (!setting.splitsWords && (!whole || setting.cost < whole->cost)) whole = setting;
      if (!setting.splitsWords && smallestWorthIt == 0) smallestWorthIt = size * (1 - unnoticedShrinking / 100);
    }
    if (size <= smallest) return best ? chosen() : setting;
  }
}

/// A digit, or the sign, point or unit that belongs to one.
bool partOfNumber(std::u32string_view text, std::size_t i) {
  const auto isOneOf = [&](std::u32string_view set) { return set.find(text[i]) != std::u32string_view::npos; };
  const bool digitBefore = i > 0 && isDigit(text[i - 1]);
  const bool digitAfter = i + 1 < text.size() && isDigit(text[i + 1]);
  return isDigit(text[i]) || (digitAfter && isOneOf(U"+-×＋－−")) || (digitBefore && isOneOf(U"%％")) ||
         (digitBefore && digitAfter && isOneOf(U".,"));
}

/// Where something of that length starts, from the middle of the room for it.
float aligned(Align align, float length, float room) {
  return align == Align::start ? -room / 2 : align == Align::end ? room / 2 - length : -length / 2;
}

/// How much of each end of a line is blank, in ems, where it starts with a full-width opening bracket or ends with a
/// full-width closing one or a stop: their ink stands in one half of their square, which would put a centred line off
/// its middle.
std::pair<float, float> blankEnds(std::u32string_view text, const Paragraph::Line& line, engine::Font font) {
  if (line.end <= line.begin) return {0, 0};
  const char32_t first = text[line.begin];
  const char32_t last = text[line.end - 1];
  const float before = among(first, U"「『（【〔〈《［｛") ? std::max(fonts::ink(font, first).left, 0.0F) : 0;
  const float after = among(last, U"」』）】〕〉》］｝。、")
                          ? std::max(fonts::advance(font, last) - fonts::ink(font, last).right, 0.0F)
                          : 0;
  return {before, after};
}

// What a reader minds in a setting, each kind with its cost on the scale of a Paragraph's: of all the ways to set a
// text, the one that costs the least is chosen.
constexpr float shrunkCost = 1000;          // any shrinking at all, and for each unit of shrinkCost:
constexpr float shrinkingCost = 40;         //
constexpr float narrowedCost = 30;          // any narrowing at all, more in Japanese, whose squares show it,
constexpr float japaneseNarrowedCost = 80;  // and for each
constexpr float narrowingCost = 3;          // percent
constexpr float splitCost = 250;            // a break within a Japanese phrase or by a number, or within a term
constexpr float hardSplitCost = 500;        // within a word
constexpr float loneWordCost = 40;          // a short word alone on a paragraph's first or last line
constexpr float cutShortCost = 250;         // a line between two others that ends no clause and holds little
constexpr float runOnCost = 15;             // a sentence run on where it could start a line, and in Japanese, where
constexpr float japaneseRunOnCost = 90;     // a blank is all that parts it from the next, more
constexpr float particleJoinedCost = 70;    // a Japanese line break of the text's own after a particle, joined,
constexpr float lineSavedCost = 20;         // and one that sets the text on fewer lines than the writer's can be;
constexpr float lineSavedGain = 60;         // in three lines or more, broken for a narrower box, that is a gain
constexpr float shortOwnLineCost = 175;     // one kept that leaves its line short, as broken for a narrower box
constexpr float phraseKeptCost = 30;        // one kept within a phrase, where the text wraps anyway
constexpr float cutShortWidth = 0.45F;      // of the box, for a line between two others, and for a first line:
constexpr float cutShortFirstWidth = 0.3F;  //
constexpr float loneWordWidth = 0.65F;      // of the box
constexpr float shortOwnWidth = 0.5F;       // of the box
constexpr float strayWidth = 2.05F;         // in ems: one character and a full stop
constexpr float worthRunningOn = 5;         // percent larger than with the lines as broken by hand

/// One way of breaking the text into paragraphs, by which of its own line breaks are joined.
struct Joined {
  std::vector<Paragraph> paragraphs;
  float particles = 0;      // line breaks of the writer's after a particle, joined, of
  std::size_t written = 0;  // lines as written
  float keptPhrases = 0;    // own line breaks kept within a phrase, that cost where the text wraps anyway
  bool atFullSize = false;  // joined to keep the text's size, not to shrink it less
  bool withinPhrases = false;
  bool asWritten = false;  // every line break of the writer's kept
};

bool endsClause(std::u32string_view line) { return !line.empty() && among(line.back(), U".!?,:;)”\""); }

/// The flaws of a setting that show across its lines, rather than in one paragraph's wrapping.
float flawsOf(const Setting& setting, const engine::TextRun& run) {
  constexpr float tolerance = 0.01F;
  const float box = run.size.x > 0 && run.style.wraps ? (run.size.x + tolerance) / (setting.size * setting.narrowing)
                                                      : std::numeric_limits<float>::infinity();
  float cost = 0;
  const std::size_t count = setting.lines.size();
  std::size_t paragraphs = 0;
  for (std::size_t k = 0; k < count; ++k) paragraphs += k == 0 || setting.lines[k - 1].first != setting.lines[k].first;
  for (std::size_t k = 0; k < count; ++k) {
    const auto& [paragraph, line] = setting.lines[k];
    const std::u32string_view text = std::u32string_view(paragraph->text()).substr(line.begin, line.end - line.begin);
    const bool first = k == 0 || setting.lines[k - 1].first != paragraph;
    const bool last = k + 1 == count || setting.lines[k + 1].first != paragraph;
    const bool between = k > 0 && k + 1 < count;
    const bool japanese = std::ranges::any_of(paragraph->text(), isJapanese);
    // "置き換える 対象の列は…" after a line break of the writer's within the sentence: it ends one and starts another.
    const std::u32string& before = k > 0 ? setting.lines[k - 1].first->text() : paragraph->text();
    if (first && k > 0 && japanese && !endsSentence(before, before.size())) {
      for (std::size_t i = 1; i + 1 < text.size(); ++i) {
        if (isBlank(text[i]) && isJapanese(text[i - 1]) && isJapanese(text[i + 1])) {
          cost += japaneseRunOnCost;
          break;
        }
      }
    }
    if (first && last) {
      // A line of the text's own after a particle, well short of the box, among three or more was broken for a
      // narrower one. Two were set so for the box.
      const bool own =
          k + 1 < count && paragraphs >= 3 && japanese && !text.empty() && among(text.back(), U"にをがはとのでへもや×");
      if (own && line.width < shortOwnWidth * box) cost += shortOwnLineCost;
      continue;
    }
    if (japanese) {
      if (last && line.width < strayWidth) cost += loneWordCost;
      // "習得している / スキルの / 数だけ…": a qualifier cut off from what it qualifies; or a scrap of a line.
      const bool qualifier = !last && line.width < cutShortWidth * box && text.ends_with(U'の');
      if (between && (qualifier || line.width < cutShortFirstWidth * box)) cost += cutShortCost;
      continue;
    }
    if (line.width >= loneWordWidth * box || text.empty()) continue;
    const bool oneWord = std::ranges::none_of(text, isBlank);
    if (last) {
      if (oneWord) cost += loneWordCost;
    } else if ((oneWord || line.width < (between ? cutShortWidth : cutShortFirstWidth) * box) && !endsClause(text)) {
      cost += between ? cutShortCost : loneWordCost;
    }
  }
  return cost;
}

/// The text with every line break of the writer's kept: the fewest lines it takes at its full size at any width, and
/// how narrow it is set at its best. A join that saves no line, or narrows the text, costs more.
struct AsWritten {
  std::size_t fewest = std::numeric_limits<std::size_t>::max();
  float narrowing = 0;
};

/// What the setting costs the reader, all told.
float weigh(const Setting& setting, const Joined& joined, const engine::TextRun& run, const AsWritten& written) {
  if (!setting.fits || (joined.atFullSize && setting.size < run.style.size)) {
    return std::numeric_limits<float>::infinity();
  }
  const bool japanese = std::ranges::any_of(joined.paragraphs.front().text(), isJapanese);
  const bool saves = setting.lines.size() < written.fewest && setting.narrowing >= written.narrowing;
  const float joining = !saves ? particleJoinedCost : joined.written >= 3 ? -lineSavedGain : lineSavedCost;
  float cost = setting.cost + joined.particles * joining + flawsOf(setting, run) +
               (japanese ? japaneseRunOnCost : runOnCost) * static_cast<float>(setting.runOns + setting.stubs);
  // A text that has to shrink does so at its narrowest.
  const float narrowing = 100 * (1 - setting.narrowing);
  if (setting.size < run.style.size) {
    cost += shrunkCost + shrinkingCost * shrinkCost(100 * (1 - setting.size / run.style.size));
    cost -= narrowing * narrowingCost / 100;
  } else if (narrowing > 0) {
    cost += (japanese ? japaneseNarrowedCost : narrowedCost) + narrowingCost * narrowing;
  }
  if (setting.worstBreak >= Paragraph::termBreakCost) {
    cost += setting.worstBreak >= Paragraph::wordBreakCost ? hardSplitCost : splitCost;
  }
  if (setting.lines.size() > joined.paragraphs.size()) cost += joined.keptPhrases;
  return cost;
}

/// The setting that weighs least at each width the style allows, for one way of joining the text's own line breaks.
/// A little smaller may have cost less than more lines: at each width, the full size is taken where it fits with every
/// word whole.
/// Whether the least of them wraps a line.
bool setEachWidth(const Joined& joined, const engine::TextRun& run, std::optional<Setting>& best, float& least,
                  AsWritten& written) {
  const float narrowest = std::clamp(run.style.narrowest, 0.5F, 1.0F);
  engine::TextRun full = run;
  full.style.minSize = full.style.size;
  float leastHere = std::numeric_limits<float>::infinity();
  bool wraps = false;
  for (int step = 0;; ++step) {
    const float narrowing = std::max(1 - static_cast<float>(step) * narrowingStep, narrowest);
    Setting setting = shrunkSetting(joined.paragraphs, run, narrowing);
    if (!setting.fits || setting.size < run.style.size) {
      Setting whole = shrunkSetting(joined.paragraphs, full, narrowing);
      if (whole.fits && (!whole.splitsWords || setting.splitsWords)) setting = std::move(whole);
    }
    const float cost = weigh(setting, joined, run, written);
    if (joined.asWritten && setting.fits && setting.size >= run.style.size) {
      written.fewest = std::min(written.fewest, setting.lines.size());
    }
    if (cost < leastHere) {
      leastHere = cost;
      wraps = setting.lines.size() > joined.paragraphs.size();
    }
    if (!best || cost < least) {
      best = std::move(setting);
      least = cost;
    }
    if (narrowing <= narrowest) return wraps;
  }
}

/// Every way of joining the text's own line breaks that a setting may take, with what each join costs.
std::vector<Joined> joiningsOf(const engine::TextRun& run) {
  std::vector<Joined> joinings;
  joinings.push_back({.paragraphs = paragraphsOf(run, Joining::none), .asWritten = true});
  const std::size_t own = joinings.front().paragraphs.size();
  if (own < 2 || run.style.itemised) return joinings;
  // A line broken by hand within a phrase would leave a scrap of it on a line of its own once the text wraps.
  std::vector<Paragraph> phrases = paragraphsOf(run, Joining::phrases);
  const std::size_t inPhrases = phrases.size();
  joinings.front().keptPhrases = phraseKeptCost * static_cast<float>(own - inPhrases);
  if (inPhrases < own) joinings.push_back({.paragraphs = std::move(phrases), .withinPhrases = true});
  if (std::ranges::any_of(joinings.front().paragraphs.front().text(), isJapanese)) {
    for (const Joining joining : {Joining::none, Joining::phrases}) {
      std::vector<Paragraph> particles = paragraphsOf(run, joining, true);
      const std::size_t before = joining == Joining::none ? own : inPhrases;
      if (particles.size() >= before) continue;
      const auto joins = static_cast<float>(own - particles.size());
      joinings.push_back({.paragraphs = std::move(particles),
                          .particles = joins,
                          .written = own,
                          .atFullSize = true,
                          .withinPhrases = joining == Joining::phrases});
    }
  }
  return joinings;
}

/// Lines broken by hand for a wider box are no use once the text has to shrink: its sentences may then run on, where
/// that sets it larger by more than a little. An English text whose lines each fit at the full size was broken for
/// this box, and keeps them.
std::optional<Joined> sentencesJoined(const engine::TextRun& run, const Joined& own, const Setting& chosen) {
  const bool brokenForTheBox = std::ranges::all_of(own.paragraphs, [&](const Paragraph& paragraph) {
    return std::ranges::none_of(paragraph.text(), isJapanese) && fitsAcross(paragraph, run);
  });
  if (chosen.size >= run.style.size || own.paragraphs.size() < 2 || brokenForTheBox) return {};
  std::vector<Paragraph> joined = paragraphsOf(run, Joining::sentences);
  if (joined.size() >= own.paragraphs.size()) return {};
  return Joined{std::move(joined)};
}

}  // namespace

TextLayout layOut(const engine::TextRun& run) {
  if (run.text.empty() || run.style.size <= 0) return {.size = run.style.size};
  std::vector<Joined> joinings = joiningsOf(run);
  if (joinings.front().paragraphs.empty()) return {.size = run.style.size};
  std::optional<Setting> best;
  float least = 0;
  AsWritten written;
  bool wraps = false;
  for (const Joined& joined : joinings) {
    // A line break of the writer's within a phrase stays where the text needs no other.
    if (!joined.withinPhrases || wraps) wraps = setEachWidth(joined, run, best, least, written) || wraps;
    if (joined.asWritten) written.narrowing = best->narrowing;
  }
  // The chosen setting's lines point into the paragraphs of its way of joining, which must outlive it.
  const std::optional<Joined> sentences = sentencesJoined(run, joinings.front(), *best);
  if (sentences) {
    std::optional<Setting> runOn;
    float cost = 0;
    setEachWidth(*sentences, run, runOn, cost, written);
    if (runOn->fits && runOn->size >= best->size * (1 + worthRunningOn / 100)) best = std::move(runOn);
  }
  if (!best->fits) {
    // Where nothing fits, the text's own lines at its narrowest and smallest.
    best = shrunkSetting(joinings.front().paragraphs, run, std::clamp(run.style.narrowest, 0.5F, 1.0F));
  }
  const Setting& setting = *best;
  const float size = setting.size;

  const float narrowing = setting.narrowing;
  TextLayout layout{.size = size,
                    .narrowing = narrowing,
                    .overflows = !setting.fits,
                    .splitsWords = setting.splitsWords,
                    .inlaySize = inlaySide * size};
  float top = -aligned(run.style.verticalAlign, setting.height(), run.size.y);
  constexpr float far = std::numeric_limits<float>::max();
  layout.bounds = {{far, top - setting.height()}, {-far, top}};
  for (const auto& [paragraph, line] : setting.lines) {
    const std::u32string_view text = paragraph->text();
    const float em = size * narrowing;  // across
    // A line set apart from the start of its box stands there by its ink.
    const auto [before, after] =
        run.style.align == Align::start ? std::pair<float, float>{0, 0} : blankEnds(text, line, run.style.font);
    const float left = aligned(run.style.align, (line.width - before - after) * em, run.size.x) - before * em;
    const auto x = [&](std::size_t i) { return left + (paragraph->offset(i) - paragraph->offset(line.begin)) * em; };
    for (std::size_t i = line.begin; i < line.end; ++i) {
      if (text[i] == inlayMark) {
        // One whose stop stands in its square takes the square from where it starts.
        const float side = inlaySide * size;
        const float middle = x(i + 1) - x(i) >= side ? (x(i) + x(i + 1)) / 2 : x(i) + side / 2;
        layout.inlays.push_back({middle, top - size / 2});
      } else if (!isBlank(text[i])) {
        layout.glyphs.push_back({text[i], Vec2{x(i), top - ascent * size}, partOfNumber(text, i)});
        if (!fonts::has(text[i])) layout.missing += encode(text.substr(i, 1));
      }
    }
    layout.lines.push_back(encode(text.substr(line.begin, line.end - line.begin)));
    layout.wrapped.push_back(line.end < text.size());
    layout.bounds.low.x = std::min(layout.bounds.low.x, left);
    layout.bounds.high.x = std::max(layout.bounds.high.x, x(line.end));
    top -= run.style.lineSpacing * size;
  }
  return layout;
}

namespace {

// Wherever texts are set, the game can ask whether one fits before it shows it.
[[maybe_unused]] const bool fitTestProvided = [] {
  engine::provideFitTest([](const engine::TextRun& run) { return !layOut(run).overflows; });
  return true;
}();

}  // namespace

}  // namespace platform
