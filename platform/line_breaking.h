#pragma once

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
    int runOns = 0;                // sentences that start within a line and go on past its end
    bool leavesWordAlone = false;  // a short word on a line of its own
    float shortest = 1;            // of the lines before the last that end no clause, as a part of the width
  };

  /// With one advance for each character.
  Paragraph(std::u32string text, std::span<const float> advances);

  const std::u32string& text() const { return text_; }
  /// From the start of the paragraph to the start of that character.
  float offset(std::size_t index) const { return offsets_[index]; }

  /// Lines of about equal length that end where a reader would pause. The more a line costs, the fewer there are.
  /// Where sentences start lines, one that starts within a line ends there if it can.
  Wrapping wrap(float width, float lineCost, bool sentencesStartLines = false) const;

 private:
  Line line(std::size_t begin, std::size_t end) const;
  /// Whether a line may start at that character without parting a phrase, a word or a number.
  bool breaksBetweenPhrases(std::size_t index) const;
  /// Whether an English sentence starts at that character, after the blank that follows a full stop.
  bool startsSentence(std::size_t index) const;
  /// Whether that line holds one short word and ends the paragraph, or, before the last, holds one word or little more
  /// (a little more between two lines) and ends no clause. In Japanese, whether it is the last line and holds little
  /// more than one character.
  bool leavesAlone(std::size_t begin, std::size_t end, float width) const;
  /// Whether a sentence starts within that line and goes on past its end.
  bool runsOn(std::size_t begin, std::size_t end) const;

  std::u32string text_;
  bool spaced_;  // its words are parted by blanks, as in English
  std::vector<float> offsets_;
  std::vector<float> breakCosts_;  // of a break before each character, and at the end
};

}  // namespace platform
