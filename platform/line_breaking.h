#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

namespace platform {

/// Stands for a picture within a text.
inline constexpr char32_t inlayMark = U'\uFFFC';

inline bool isBlank(char32_t character) { return character == U' ' || character == U'\u3000'; }
bool isDigit(char32_t character);

/// Text without a line break of its own. Costs are on one scale: 1 is about as bad as a text 1 % smaller.
class Paragraph {
 public:
  struct Line {
    std::size_t begin = 0;
    std::size_t end = 0;  // before the blanks at which it was wrapped
    float width = 0;
  };
  struct Wrapping {
    std::vector<Line> lines;
    float cost = 0;  // of its awkward breaks
    bool splitsWords = false;
    float worstBreak = 0;          // the cost of the most awkward break at a line's end
    int runOns = 0;                // sentences that start within a line and go on past its end
    int stubs = 0;                 // lines that end a sentence begun on the line before, and start another
    bool leavesWordAlone = false;  // a short word on a line of its own
    float shortest = 1;            // of the lines before the last that end no clause, as a part of the width
  };

  /// What a break costs that parts two capitalised words naming one thing ("Trust / Levels"), and one within a word.
  static constexpr float termBreakCost = 12;
  static constexpr float wordBreakCost = 300;

  /// With one advance for each character.
  Paragraph(std::u32string text, std::span<const float> advances);

  const std::u32string& text() const { return text_; }
  /// From the start of the paragraph to the start of that character.
  float offset(std::size_t index) const { return offsets_[index]; }

  enum class Sentences : std::uint8_t {
    mayRunOn,
    startLines,  // one that starts within a line ends there if it can
    standApart,  // and one that ends within a line that another started does not start another there
  };

  /// Lines of about equal length that end where a reader would pause. The more a line costs, the fewer there are.
  /// A paragraph after another has no first line: a short one stands between two others.
  Wrapping wrap(float width, float lineCost, Sentences sentences = Sentences::mayRunOn,
                bool afterAnother = false) const;

 private:
  Line line(std::size_t begin, std::size_t end) const;
  /// Whether a line may start at that character without parting a phrase, a word or a number.
  bool breaksBetweenPhrases(std::size_t index) const;
  /// Whether a sentence starts at that character: in English after the blank that follows a full stop, in Japanese
  /// after a blank between two words.
  bool startsSentence(std::size_t index) const;
  /// Whether that line holds one short word and ends the paragraph, or, before the last, holds one word or little more
  /// (a little more between two lines) and ends no clause. In Japanese, whether it is the last line and holds little
  /// more than one character.
  bool leavesAlone(std::size_t begin, std::size_t end, float width, bool afterAnother) const;
  bool startsSentenceWithin(std::size_t begin, std::size_t end) const;
  /// Whether a sentence starts within that line and goes on past its end.
  bool runsOn(std::size_t begin, std::size_t end) const;
  /// Whether a line that starts within a sentence ends it and starts another: "now. You lose no health."
  bool endsOneBegunBefore(std::size_t begin, std::size_t end) const;

  std::u32string text_;
  bool spaced_;  // its words are parted by blanks, as in English
  std::vector<float> offsets_;
  std::vector<float> breakCosts_;  // of a break before each character, and at the end
};

}  // namespace platform
