#include "platform/line_breaking.h"

#include <linebreak.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <limits>

#include "platform/phrases.h"

namespace platform {

namespace {

constexpr float betweenPhrases = 2;  // and before a bracket or a picture
constexpr float betweenWords = 10;
// A line that ends on a word leaning on the next reads a little worse than one as even that does not: on an article or
// a possessive ("the / ally"), which belongs with its noun, more than on a preposition, "all" or "if".
constexpr float afterArticle = 0.15F;
constexpr float afterPreposition = 0.1F;
constexpr float withinTerm = Paragraph::termBreakCost;
constexpr float withinRange = 0.001F;  // "1 of / 4": as a blank between words, but kept where a sentence is kept whole
constexpr float withinWord = 26;
constexpr float wholeWord = Paragraph::wordBreakCost;  // a katakana or Latin word or a number: only when it is wider
                                                       // than the box
constexpr float forbidden = 1000;  // and a mark that may not start or end a line, only where nothing else will do

constexpr float raggedness = 8;  // what an empty line would cost
constexpr float strayCost = 22;
constexpr float strayWidth = 2.05F;     // one character and a full stop, in ems
constexpr float loneWordCost = 4;       // of a short word alone on the last line, where another break would do; on
                                        // another line, that ends no sentence, a little less
constexpr float loneWordWidth = 0.65F;  // of the box
constexpr float cutOffWidth = 0.3F;     // of the box: a line before the last that ends no clause looks cut off,
constexpr float cutOffWithin = 0.45F;   // and one between two others sooner
constexpr float runOnCost = 60;         // of a sentence that starts within a line and goes on past its end

enum class Kind : std::uint8_t { hiragana, katakana, kanji, other };

Kind kindOf(char32_t c) {
  if (c >= U'ぁ' && c <= U'ゟ') return Kind::hiragana;
  if (c >= U'ァ' && c <= U'ヿ' && c != U'・') return Kind::katakana;
  if ((c >= U'\u3400' && c <= U'\u9fff') || c == U'々') return Kind::kanji;
  return Kind::other;
}

bool among(char32_t character, std::u32string_view set) { return set.find(character) != std::u32string_view::npos; }

/// An arrow or a sign that stands apart from the number beside it: "Power 1 → 2", "3 × 2".
bool isSign(char32_t c) { return among(c, U"→←↑↓+-−×÷=＋－＝%％"); }
bool isSign(std::u32string_view word) { return word.size() == 1 && isSign(word[0]); }

bool isCapital(char32_t c) { return c >= U'A' && c <= U'Z'; }

/// What a break at the blanks before `index` costs for the word before them, that may lean on the next.
float leaningOf(std::u32string_view text, std::size_t index) {
  static constexpr std::array<std::u32string_view, 8> articles{U"the", U"a",    U"an",    U"this",
                                                               U"its", U"your", U"their", U"every"};
  static constexpr std::array<std::u32string_view, 10> prepositions{U"all", U"of",  U"to",   U"in", U"on",
                                                                    U"at",  U"for", U"with", U"by", U"if"};
  std::size_t end = index;
  while (end > 0 && isBlank(text[end - 1])) --end;
  std::size_t start = end;
  while (start > 0 && !isBlank(text[start - 1])) --start;
  std::array<char32_t, 5> letters{};
  if (end == start || end - start > letters.size()) return 0;
  std::ranges::copy(text.substr(start, end - start), letters.begin());
  if (isCapital(letters[0])) letters[0] += U'a' - U'A';  // at the start of a sentence
  const std::u32string_view word(letters.data(), end - start);
  if (std::ranges::find(articles, word) != articles.end()) return afterArticle;
  return std::ranges::find(prepositions, word) != prepositions.end() ? afterPreposition : 0;
}

/// Elsewhere, where Unicode allows a break: a word is split only where it is wider than its box.
float costBefore(std::u32string_view text, std::size_t index) {
  const char32_t before = text[index - 1];
  const char32_t after = text[index];
  if (isBlank(after) || among(after, U"〜～・…")) return forbidden;
  if (isBlank(before)) return leaningOf(text, index);
  if (among(before, U"、。！？：，")) return 0;
  if (among(after, U"「『（(【＜<") || after == inlayMark || before == U'・') return betweenPhrases;
  if (isDigit(before) || isDigit(after)) return withinWord;
  return betweenWords;
}

/// Whether the words either side of the blank before `index` are both capitalised, within a sentence.
bool withinATerm(std::u32string_view text, std::size_t index) {
  if (index < 2 || !isBlank(text[index - 1]) || !isCapital(text[index])) return false;
  std::size_t word = index - 1;
  while (word > 0 && isBlank(text[word - 1])) --word;
  if (word == 0 || among(text[word - 1], U".!?:;,)”\"")) return false;
  while (word > 0 && !isBlank(text[word - 1])) --word;
  return isCapital(text[word]) && word > 0;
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
  if (isBlank(before)) {
    std::size_t word = index - 1;
    while (word > 0 && isBlank(text[word])) --word;
    const bool signed_ = (isSign(text[word]) && isDigit(after)) || (isDigit(text[word]) && isSign(after));
    if (signed_ && !isBlank(text[word])) return wholeWord;
  }
  if (isBlank(before) || among(before, U"、。！？：，")) return 0;
  return phraseStart ? betweenPhrases : withinWord;
}

bool endsClause(std::u32string_view word) { return among(word.back(), U".,;:!?)）」』"); }

/// For each character, what a break before it costs where it would part a number or an ordinal ("21", "5th", "1/2")
/// from the word it counts. That word follows it ("deal 22 damage", "Every 3rd play", "Choose 1 of 4"), unless the
/// number ends a clause or a list, where it names what comes before it ("rows 3 and 1", "is 1, gain"). Nor is "and" or
/// "or" parted from the number after it ("1st and 5th", "1 coin, or 3 coins").
std::vector<float> partsNumbers(std::u32string_view text) {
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
  const auto compares = [](std::u32string_view word) {
    constexpr std::array<std::u32string_view, 6> words{U"higher", U"more", U"less", U"lower", U"fewer", U"above"};
    while (!word.empty() && among(word.back(), U".,;:!?)")) word.remove_suffix(1);
    return std::ranges::find(words, word) != words.end();
  };
  std::vector<float> parts(text.size() + 1);
  for (std::size_t k = 0; k + 1 < words.size(); ++k) {
    if (endsClause(words[k])) continue;
    const bool counts = isNumber(words[k]);
    const bool named = isNumber(words[k + 1]) && (endsClause(words[k + 1]) || k + 2 == words.size() || listsOn(k + 2));
    const bool listed = listsOn(k) && isNumber(words[k + 1]);
    const bool signed_ = isSign(words[k]) && isNumber(words[k + 1]);  // "→ 2"; "1 →" is counted above
    const bool bounded = k > 0 && listsOn(k) && isNumber(words[k - 1]) && compares(words[k + 1]);  // "3 or higher"
    const bool ranged = k > 0 && isNumber(words[k - 1]) && words[k].size() <= 3 && isNumber(words[k + 1]);  // "1 of 4"
    parts[starts[k + 1]] = counts || named || listed || signed_ || bounded ? wholeWord : ranged ? withinRange : 0;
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
  const std::vector<float> numbers = japanese ? std::vector<float>() : partsNumbers(text);
  std::vector<float> costs(text.size() + 1);
  for (std::size_t i = 1; i < text.size(); ++i) {
    costs[i] = verdicts[i - 1] == LINEBREAK_NOBREAK ? forbidden
               : japanese                           ? japaneseCostBefore(text, i, phrases[i])
               : numbers[i] > 0                     ? numbers[i] + leaningOf(text, i)
               : withinATerm(text, i)               ? withinTerm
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

bool Paragraph::startsSentence(std::size_t index) const {
  if (index < 2 || index >= text_.size() || !isBlank(text_[index - 1])) return false;
  if (!spaced_) {
    // A Japanese text parts its sentences with a blank: "置き換える 対象の列は". The blank after a clause that goes on
    // ("毒を1つ撒き 全ての敵に", "その場合 ", "とき ") parts no sentence: a sentence ends on a verb's plain form.
    std::size_t end = index - 1;
    while (end > 0 && isBlank(text_[end - 1])) --end;
    const bool plainForm = end > 0 && (among(text_[end - 1], U"うくすつぬむるぐぶ") ||
                                       (end > 1 && text_[end - 2] == U'な' && text_[end - 1] == U'い'));
    return plainForm && kindOf(text_[index]) != Kind::other;
  }
  const char32_t first = text_[index];
  if (!((first >= U'A' && first <= U'Z') || isDigit(first) || first == inlayMark)) return false;
  std::size_t end = index - 1;
  while (end > 0 && isBlank(text_[end - 1])) --end;
  while (end > 1 && among(text_[end - 1], U")”\"")) --end;
  const bool shortened = end > 2 && text_[end - 3] == U'.';  // "e.g."
  return end > 0 && among(text_[end - 1], U".!?") && !shortened;
}

bool Paragraph::leavesAlone(std::size_t begin, std::size_t end, float width, bool afterAnother) const {
  if (begin == 0 && end == text_.size()) return false;
  const Line set = line(begin, end);
  if (!spaced_) return end == text_.size() && set.width < strayWidth;  // "得る" on a line of its own
  if (set.width >= loneWordWidth * width || set.end == set.begin) return false;
  const auto first = text_.begin() + static_cast<std::ptrdiff_t>(set.begin);
  const bool oneWord = std::none_of(first, text_.begin() + static_cast<std::ptrdiff_t>(set.end), isBlank);
  if (end == text_.size()) return oneWord;
  const float cutOff = begin > 0 || afterAnother ? cutOffWithin : cutOffWidth;
  return (oneWord || set.width < cutOff * width) && !among(text_[set.end - 1], U".!?,:;)”\"");
}

bool Paragraph::startsSentenceWithin(std::size_t begin, std::size_t end) const {
  for (std::size_t i = begin + 1; i < end; ++i) {
    if (startsSentence(i)) return true;
  }
  return false;
}

bool Paragraph::runsOn(std::size_t begin, std::size_t end) const {
  return end < text_.size() && !startsSentence(end) && startsSentenceWithin(begin, end);
}

bool Paragraph::endsOneBegunBefore(std::size_t begin, std::size_t end) const {
  return begin > 0 && !startsSentence(begin) && startsSentenceWithin(begin, end);
}

Paragraph::Wrapping Paragraph::wrap(float width, float lineCost, Sentences sentences, bool afterAnother) const {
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
      const bool lone = leavesAlone(begin, end, width, afterAnother);
      // A sentence is kept whole only by breaks at the blanks between words that part nothing, though the word before
      // may lean on the next.
      const bool stub = sentences == Sentences::standApart && endsOneBegunBefore(begin, end);
      const bool parts = spaced_ && end < count && breakCosts_[end] > 0 && breakCosts_[end] != leaningOf(text_, end);
      const bool runOn = sentences != Sentences::mayRunOn && (runsOn(begin, end) || stub || parts);
      // A short first word alone is the smallest of these.
      const float loneness = end == count ? 1 : begin == 0 && !afterAnother ? 0.25F : 0.75F;
      const float total = rests[end].total + awkwardness + lineCost + raggedness * slack * slack +
                          (lone ? loneWordCost * loneness : 0) + (runOn ? runOnCost : 0);
      if (total <= rests[begin].total) rests[begin] = {total, rests[end].awkwardness + awkwardness, end};
    }
  }

  Wrapping wrapping{.cost = rests[0].awkwardness};
  for (std::size_t begin = 0; begin < count; begin = rests[begin].next) {
    const std::size_t end = rests[begin].next;
    wrapping.lines.push_back(line(begin, end));
    if (end < count && !breaksBetweenPhrases(end)) wrapping.splitsWords = true;
    if (end < count) wrapping.worstBreak = std::max(wrapping.worstBreak, breakCosts_[end]);
    if (runsOn(begin, end)) ++wrapping.runOns;
    if (endsOneBegunBefore(begin, end)) ++wrapping.stubs;
    if (leavesAlone(begin, end, width, afterAnother)) wrapping.leavesWordAlone = true;
    const Line& set = wrapping.lines.back();
    const bool endsClause = set.end > set.begin && among(text_[set.end - 1], U".!?,:;)”\"");
    if (end < count && !endsClause) wrapping.shortest = std::min(wrapping.shortest, set.width / width);
  }
  return wrapping;
}

}  // namespace platform
