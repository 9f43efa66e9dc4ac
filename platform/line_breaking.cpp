#include "platform/line_breaking.h"

#include <linebreak.h>

#include <algorithm>
#include <cstdint>
#include <limits>

#include "platform/phrases.h"

namespace platform {

namespace {

constexpr float betweenPhrases = 2;  // and before a bracket or a picture
constexpr float betweenWords = 10;
constexpr float withinWord = 26;
constexpr float wholeWord = 300;   // a katakana or Latin word or a number: only when it is wider than the box
constexpr float forbidden = 1000;  // and a mark that may not start or end a line, only where nothing else will do

constexpr float raggedness = 8;  // what an empty line would cost
constexpr float strayCost = 22;
constexpr float strayWidth = 2.05F;     // one character and a full stop, in ems
constexpr float loneWordCost = 4;       // of a short word alone on the last line, where another break would do
constexpr float loneWordWidth = 0.65F;  // of the box

enum class Kind : std::uint8_t { hiragana, katakana, kanji, other };

Kind kindOf(char32_t c) {
  if (c >= U'ぁ' && c <= U'ゟ') return Kind::hiragana;
  if (c >= U'ァ' && c <= U'ヿ' && c != U'・') return Kind::katakana;
  if ((c >= U'\u3400' && c <= U'\u9fff') || c == U'々') return Kind::kanji;
  return Kind::other;
}

bool among(char32_t character, std::u32string_view set) { return set.find(character) != std::u32string_view::npos; }

/// Elsewhere, where Unicode allows a break: a word is split only where it is wider than its box.
float costBefore(std::u32string_view text, std::size_t index) {
  const char32_t before = text[index - 1];
  const char32_t after = text[index];
  if (isBlank(after) || among(after, U"〜～・…")) return forbidden;
  if (isBlank(before) || among(before, U"、。！？：，")) return 0;
  if (among(after, U"「『（(【＜<") || after == inlayMark || before == U'・') return betweenPhrases;
  if (isDigit(before) || isDigit(after)) return withinWord;
  return betweenWords;
}

bool isLatin(char32_t c) {
  return (c >= U'a' && c <= U'z') || (c >= U'A' && c <= U'Z') || (c >= U'ａ' && c <= U'ｚ') ||
         (c >= U'Ａ' && c <= U'Ｚ') || isDigit(c);
}

bool isJapanese(char32_t c) { return kindOf(c) != Kind::other || c == U'ー'; }

/// A digit, or the sign that ends a number.
bool endsNumber(std::u32string_view text, std::size_t index) {
  return isDigit(text[index]) || (index > 0 && isDigit(text[index - 1]) && among(text[index], U"%％"));
}

/// Japanese is parted between phrases. A katakana or Latin word, a number, and a number with the word that counts
/// it are never parted, nor is a mark that may not start or end a line kept from its neighbour.
float japaneseCostBefore(std::u32string_view text, std::size_t index, bool phraseStart) {
  const char32_t before = text[index - 1];
  const char32_t after = text[index];
  const bool katakana = kindOf(before) == Kind::katakana && kindOf(after) == Kind::katakana;
  const bool counted = endsNumber(text, index - 1) && (isJapanese(after) || isLatin(after) || after == inlayMark);
  if (among(after,
            U"ぁぃぅぇぉっゃゅょゎゕゖァィゥェォッャュョヮヵヶー〜～・…‥、。，．：；！？!?)）」』】〕〉》ゝゞヽヾ々")) {
    return forbidden;
  }
  if (among(before, U"（「『【〔〈《(")) return forbidden;
  if (isBlank(after)) return forbidden;
  if (katakana || (isLatin(before) && isLatin(after)) || counted) return wholeWord;
  if (isBlank(before) || among(before, U"、。！？：，")) return 0;
  return phraseStart ? betweenPhrases : withinWord;
}

bool endsClause(std::u32string_view word) { return among(word.back(), U".,;:!?)）」』"); }

/// For each character, whether a break before it would part a number or an ordinal ("21", "5th", "1/2") from the word
/// it counts. That word follows it ("deal 22 damage", "Every 3rd play", "Choose 1 of 4"), unless the number ends a
/// clause or a list, where it names what comes before it ("rows 3 and 1", "is 1, gain"). Nor is "and" or "or" parted
/// from the number after it ("1st and 5th", "1 coin, or 3 coins").
std::vector<bool> partsNumbers(std::u32string_view text) {
  std::vector<std::u32string_view> words;
  std::vector<std::size_t> starts;
  for (std::size_t i = 0; i < text.size();) {
    if (isBlank(text[i])) {
      ++i;
      continue;
    }
    std::size_t end = i;
    while (end < text.size() && !isBlank(text[end])) ++end;
    words.push_back(text.substr(i, end - i));
    starts.push_back(i);
    i = end;
  }
  const auto isNumber = [](std::u32string_view word) { return std::ranges::any_of(word, isDigit); };
  const auto listsOn = [&](std::size_t k) { return k < words.size() && (words[k] == U"and" || words[k] == U"or"); };
  std::vector<bool> parts(text.size() + 1);
  for (std::size_t k = 0; k + 1 < words.size(); ++k) {
    if (endsClause(words[k])) continue;
    const bool counts = isNumber(words[k]);
    const bool named = isNumber(words[k + 1]) && (endsClause(words[k + 1]) || k + 2 == words.size() || listsOn(k + 2));
    const bool listed = listsOn(k) && isNumber(words[k + 1]);
    parts[starts[k + 1]] = counts || named || listed;
  }
  return parts;
}

std::vector<float> breakCostsOf(std::u32string_view text) {
  [[maybe_unused]] static const bool ready = (init_linebreak(), true);
  std::vector<utf32_t> codes(text.begin(), text.end());
  std::ranges::replace(codes, utf32_t{inlayMark}, utf32_t{U'絵'});
  std::vector<char> verdicts(text.size());
  if (!text.empty()) set_linebreaks_utf32(codes.data(), codes.size(), nullptr, verdicts.data());

  const bool japanese = std::ranges::any_of(text, [](char32_t c) { return kindOf(c) != Kind::other; });
  std::vector<bool> phrases = japanese ? phraseStarts(text) : std::vector<bool>();
  // A noun of one kanji after "の" ("このターンの間") reads as part of that phrase.
  for (std::size_t i = 1; i < phrases.size(); ++i) {
    const bool alone = i + 1 == text.size() || phrases[i + 1] || kindOf(text[i + 1]) == Kind::other;
    if (phrases[i] && alone && text[i - 1] == U'の' && kindOf(text[i]) == Kind::kanji) phrases[i] = false;
  }
  const std::vector<bool> numbers = japanese ? std::vector<bool>() : partsNumbers(text);
  std::vector<float> costs(text.size() + 1);
  for (std::size_t i = 1; i < text.size(); ++i) {
    costs[i] = verdicts[i - 1] == LINEBREAK_NOBREAK ? forbidden
               : japanese                           ? japaneseCostBefore(text, i, phrases[i])
               : numbers[i]                         ? wholeWord
                                                    : costBefore(text, i);
  }
  return costs;
}

}  // namespace

bool isDigit(char32_t character) {
  return (character >= U'0' && character <= U'9') || (character >= U'０' && character <= U'９');
}

Paragraph::Paragraph(std::u32string text, std::span<const float> advances)
    : text_(std::move(text)),
      spaced_(std::ranges::none_of(text_, [](char32_t c) { return kindOf(c) != Kind::other; })),
      offsets_{0},
      breakCosts_(breakCostsOf(text_)) {
  for (const float advance : advances) offsets_.push_back(offsets_.back() + advance);
}

bool Paragraph::breaksBetweenPhrases(std::size_t index) const { return breakCosts_[index] < withinWord; }

Paragraph::Line Paragraph::line(std::size_t begin, std::size_t end) const {
  if (end < text_.size()) {
    while (end > begin && isBlank(text_[end - 1])) --end;
  }
  return {begin, end, offsets_[end] - offsets_[begin]};
}

Paragraph::Wrapping Paragraph::wrap(float width, float lineCost) const {
  const std::size_t count = text_.size();
  if (offsets_.back() <= width || count < 2) return {{line(0, count)}};

  // The cheapest way to set the text from each character on.
  struct Rest {
    float total = std::numeric_limits<float>::infinity();
    float awkwardness = 0;
    std::size_t next = 0;
  };
  std::vector<Rest> rests(count + 1);
  rests[count].total = 0;
  for (std::size_t begin = count; begin-- > 0;) {
    for (std::size_t end = begin + 1; end <= count; ++end) {
      const float used = line(begin, end).width;
      if (used > width && end > begin + 1) break;
      const bool stray = used < strayWidth && (end == count || end == begin + 1);
      const float awkwardness = breakCosts_[end] + (stray ? strayCost : 0);
      const float slack = 1 - used / width;
      const bool lone = spaced_ && end == count && begin > 0 && used < loneWordWidth * width &&
                        std::ranges::none_of(text_.begin() + static_cast<std::ptrdiff_t>(begin),
                                             text_.begin() + static_cast<std::ptrdiff_t>(end), isBlank);
      const float total =
          rests[end].total + awkwardness + lineCost + raggedness * slack * slack + (lone ? loneWordCost : 0);
      if (total <= rests[begin].total) rests[begin] = {total, rests[end].awkwardness + awkwardness, end};
    }
  }

  Wrapping wrapping{.cost = rests[0].awkwardness};
  for (std::size_t begin = 0; begin < count; begin = rests[begin].next) {
    wrapping.lines.push_back(line(begin, rests[begin].next));
    if (rests[begin].next < count && !breaksBetweenPhrases(rests[begin].next)) wrapping.splitsWords = true;
  }
  return wrapping;
}

}  // namespace platform
