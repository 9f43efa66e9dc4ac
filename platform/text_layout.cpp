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
constexpr float worthRunningOn = 5;       // percent larger than with the lines as broken by hand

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
  int runOns = 0;
  bool leavesWordAlone = false;
  float shortest = 1;

  float spacing = 1;

  float height() const { return (static_cast<float>(lines.size()) * spacing - (spacing - 1)) * size; }
};

Setting setAt(const std::vector<Paragraph>& paragraphs, const engine::TextRun& run, float size, float narrowing,
              float lineCost, bool sentencesStartLines) {
  constexpr float unlimited = std::numeric_limits<float>::infinity();
  constexpr float tolerance = 0.01F;
  const float width = run.size.x > 0 ? (run.size.x + tolerance) / (size * narrowing) : unlimited;
  Setting setting{.size = size,
                  .narrowing = narrowing,
                  .cost = shrinkCost(100 * (1 - size / run.style.size)),
                  .spacing = run.style.lineSpacing};
  for (const Paragraph& paragraph : paragraphs) {
    const Paragraph::Wrapping wrapping =
        paragraph.wrap(run.style.wraps ? width : unlimited, lineCost, sentencesStartLines);
    const auto wraps = static_cast<float>(wrapping.lines.size() - 1);
    setting.cost += wrapping.cost + wraps * (paragraphs.size() > 1 ? rewrapCost : wrapCost);
    setting.splitsWords = setting.splitsWords || wrapping.splitsWords;
    setting.runOns += wrapping.runOns;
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

/// A sentence that starts within a line ends on it, where the box has room at that size for the lines that takes.
Setting setAt(const std::vector<Paragraph>& paragraphs, const engine::TextRun& run, float size, float narrowing,
              float lineCost) {
  Setting setting = setAt(paragraphs, run, size, narrowing, lineCost, false);
  if (setting.runOns == 0 || !setting.fits) return setting;
  Setting started = setAt(paragraphs, run, size, narrowing, lineCost, true);
  started.cost = setting.cost;       // which sets the size
  constexpr float shortLine = 0.5F;  // of the width, where a line that is not the last looks cut off
  const bool better = started.fits && started.runOns < setting.runOns &&
                      (!started.splitsWords || setting.splitsWords) &&
                      (!started.leavesWordAlone || setting.leavesWordAlone) &&
                      started.shortest >= std::min(setting.shortest, shortLine);
  return better ? started : setting;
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

/// A text that may be set narrower is, only where no setting at its full width keeps its size with every word whole and
/// no short word alone on a line, and by as little as lets it. Only if no width lets it keep its size does it shrink,
/// at its narrowest.
Setting bestSetting(const std::vector<Paragraph>& paragraphs, const engine::TextRun& run) {
  const float narrowest = std::clamp(run.style.narrowest, 0.5F, 1.0F);
  std::optional<Setting> kept;  // the least narrowed that keeps its size
  for (int step = 0;; ++step) {
    const float narrowing = std::max(1 - static_cast<float>(step) * narrowingStep, narrowest);
    Setting setting = shrunkSetting(paragraphs, run, narrowing);
    if (!setting.fits || setting.size < run.style.size) {
      // A little smaller may have cost less than more lines: at this width, the full size is wanted if it fits.
      engine::TextRun full = run;
      full.style.minSize = full.style.size;
      Setting whole = shrunkSetting(paragraphs, full, narrowing);
      if (whole.fits && (!whole.splitsWords || setting.splitsWords)) setting = std::move(whole);
    }
    const bool keeps = setting.fits && setting.size >= run.style.size;
    if (keeps && !setting.splitsWords && !setting.leavesWordAlone) return setting;
    if (keeps && !kept) kept = setting;
    if (narrowing <= narrowest) return kept.value_or(setting);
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

/// The ways of breaking a text into paragraphs that were tried, which the chosen setting's lines point into.
struct Tried {
  std::vector<Paragraph> paragraphs;
  std::vector<Paragraph> phrases;
  std::vector<Paragraph> joined;
};

Setting settingOf(const engine::TextRun& run, Tried& tried, bool particles = false) {
  tried.paragraphs = paragraphsOf(run, Joining::none, particles);
  const std::vector<Paragraph>& paragraphs = tried.paragraphs;
  Setting setting = bestSetting(paragraphs, run);
  // A line broken by hand within a phrase would leave a scrap of it on a line of its own once the text wraps.
  std::vector<Paragraph>& phrases = tried.phrases;
  if (setting.lines.size() > paragraphs.size()) phrases = paragraphsOf(run, Joining::phrases, particles);
  if (!phrases.empty() && phrases.size() < paragraphs.size()) {
    Setting runOn = bestSetting(phrases, run);
    if (runOn.fits && runOn.size >= setting.size && runOn.lines.size() <= setting.lines.size()) {
      setting = std::move(runOn);
    }
  }
  // Lines broken by hand for a wider box are no use once the text has to shrink: its sentences may then run on. An
  // English text whose lines each fit at the full size was broken for this box, and keeps them.
  std::vector<Paragraph>& joined = tried.joined;
  const bool brokenForTheBox =
      setting.fits && std::ranges::all_of(paragraphs, [&](const Paragraph& paragraph) {
        return std::ranges::none_of(paragraph.text(), isJapanese) && fitsAcross(paragraph, run);
      });
  if (setting.size < run.style.size && paragraphs.size() > 1 && !brokenForTheBox) {
    joined = paragraphsOf(run, Joining::sentences, particles);
  }
  if (!joined.empty() && joined.size() < paragraphs.size()) {
    Setting runOn = bestSetting(joined, run);
    if (runOn.fits && runOn.size >= setting.size * (1 + worthRunningOn / 100)) setting = std::move(runOn);
  }
  return setting;
}

}  // namespace

TextLayout layOut(const engine::TextRun& run) {
  if (run.text.empty() || run.style.size <= 0) return {.size = run.style.size};
  Tried tried;
  Setting setting = settingOf(run, tried);
  if (tried.paragraphs.empty()) return {.size = run.style.size};
  // A text is shrunk only where it fits no other way with every word whole: in Japanese, its sentences may run on past
  // the lines it was broken into by hand for that.
  Tried atFullSize;
  if (setting.size < run.style.size) {
    engine::TextRun full = run;
    full.style.minSize = full.style.size;
    Setting unshrunk = settingOf(full, atFullSize);
    if (!unshrunk.fits || unshrunk.splitsWords) unshrunk = settingOf(full, atFullSize, true);
    if (unshrunk.fits && !unshrunk.splitsWords) setting = std::move(unshrunk);
  }
  // Nor does a Japanese line break of the text's own after a particle stay where the text wraps anyway and joining it
  // saves a line, nor in three lines or more that each fit at the full size: those were broken for a narrower box,
  // as an enemy's text is for its card and then read held, larger. Two that fit were set so for the box.
  Tried particlesJoined;
  const bool wraps = setting.lines.size() > tried.paragraphs.size() ||
                     (tried.paragraphs.size() >= 3 && setting.size >= run.style.size);
  if (setting.fits && wraps && std::ranges::any_of(tried.paragraphs.front().text(), isJapanese)) {
    Setting joined = settingOf(run, particlesJoined, true);
    const bool asWell = !joined.splitsWords && (!joined.leavesWordAlone || setting.leavesWordAlone) &&
                        joined.size >= setting.size && joined.narrowing >= setting.narrowing;
    if (joined.fits && asWell && joined.lines.size() < setting.lines.size()) setting = std::move(joined);
  }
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
