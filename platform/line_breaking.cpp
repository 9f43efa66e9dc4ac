#include "platform/line_breaking.h"

#include <linebreak.h>

#include <algorithm>
#include <cstdint>
#include <limits>

namespace platform {

namespace {

constexpr float afterParticle = 2;
constexpr float betweenWords = 8;
constexpr float withinWord = 26;
constexpr float withinLoanword = 44;
constexpr float forbidden = 1000;  // only when a word is wider than the box

constexpr float raggedness = 8;  // what an empty line would cost
constexpr float strayCost = 22;
constexpr float strayWidth = 2.05F;  // one character and a full stop, in ems

enum class Kind : std::uint8_t { hiragana, katakana, kanji, other };

Kind kindOf(char32_t c) {
  if (c >= U'ぁ' && c <= U'ゟ') return Kind::hiragana;
  if (c >= U'ァ' && c <= U'ヿ' && c != U'・') return Kind::katakana;
  if ((c >= U'\u3400' && c <= U'\u9fff') || c == U'々') return Kind::kanji;
  return Kind::other;
}

bool among(char32_t character, std::u32string_view set) { return set.find(character) != std::u32string_view::npos; }

/// Japanese has no blanks, but a phrase is mostly kanji or katakana followed by hiragana that end in a particle.
float costAfterHiragana(char32_t earlier, char32_t before, char32_t after) {
  if (before == U'を') return afterParticle;
  if (kindOf(after) != Kind::hiragana) {
    if (among(before, U"おご")) return withinWord;
    return among(before, U"はがにでとへもやてらば") ? afterParticle
           : before == U'の'                        ? afterParticle + 1
                                                    : betweenWords;
  }
  const bool particle = among(before, U"はがにでとのも") && kindOf(earlier) != Kind::hiragana;
  return particle && !among(after, U"はものをがにでとら") ? betweenWords : withinWord;
}

/// For a place where Unicode allows a break.
float costBefore(std::u32string_view text, std::size_t index) {
  const char32_t before = text[index - 1];
  const char32_t after = text[index];
  if (isBlank(after) || among(after, U"ぁぃぅぇぉっゃゅょゎァィゥェォッャュョヮヵヶー〜～・…")) return forbidden;
  if (isBlank(before) || among(before, U"、。！？：，")) return 0;
  if (among(after, U"「『（(【＜<") || after == inlayMark || before == U'・') return afterParticle;
  if (kindOf(before) == Kind::hiragana) return costAfterHiragana(index > 1 ? text[index - 2] : 0, before, after);
  if (kindOf(after) == Kind::hiragana || isDigit(before) || isDigit(after)) return withinWord;
  if (kindOf(before) != kindOf(after) || kindOf(before) == Kind::other) return betweenWords + 2;
  return kindOf(before) == Kind::katakana ? withinLoanword : withinWord;
}

std::vector<float> breakCostsOf(std::u32string_view text) {
  [[maybe_unused]] static const bool ready = (init_linebreak(), true);
  std::vector<utf32_t> codes(text.begin(), text.end());
  std::ranges::replace(codes, utf32_t{inlayMark}, utf32_t{U'絵'});
  std::vector<char> verdicts(text.size());
  if (!text.empty()) set_linebreaks_utf32(codes.data(), codes.size(), nullptr, verdicts.data());

  std::vector<float> costs(text.size() + 1);
  for (std::size_t i = 1; i < text.size(); ++i) {
    costs[i] = verdicts[i - 1] == LINEBREAK_NOBREAK ? forbidden : costBefore(text, i);
  }
  return costs;
}

}  // namespace

bool isDigit(char32_t character) {
  return (character >= U'0' && character <= U'9') || (character >= U'０' && character <= U'９');
}

Paragraph::Paragraph(std::u32string text, std::span<const float> advances)
    : text_(std::move(text)), offsets_{0}, breakCosts_(breakCostsOf(text_)) {
  for (const float advance : advances) offsets_.push_back(offsets_.back() + advance);
}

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
      const float total = rests[end].total + awkwardness + lineCost + raggedness * slack * slack;
      if (total <= rests[begin].total) rests[begin] = {total, rests[end].awkwardness + awkwardness, end};
    }
  }

  Wrapping wrapping{.cost = rests[0].awkwardness};
  for (std::size_t begin = 0; begin < count; begin = rests[begin].next) {
    wrapping.lines.push_back(line(begin, rests[begin].next));
    if (rests[begin].next < count && breakCosts_[rests[begin].next] >= withinWord) wrapping.splitsWords = true;
  }
  return wrapping;
}

}  // namespace platform
