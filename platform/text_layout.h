#pragma once

#include <string>
#include <vector>

#include "engine/drawing.h"

namespace platform {

/// A text set in its box. Places are in the box's units, from its middle, with y up.
struct TextLayout {
  struct Glyph {
    char32_t character = 0;
    engine::Vec2 pen;  // on the baseline
    bool number = false;
  };

  float size = 0;            // after shrinking
  float narrowing = 1;       // how much narrower than the font it is drawn, if the style lets it
  bool overflows = false;    // even at the smallest size
  bool splitsWords = false;  // at a line's end
  std::string missing;       // the characters that neither font has
  std::vector<std::string> lines;
  std::vector<bool> wrapped;  // for each line, whether the layout broke it where the text has no line break
  std::vector<Glyph> glyphs;
  std::vector<engine::Vec2> inlays;  // the middles of those that found a run of blanks
  float inlaySize = 0;
  engine::Bounds bounds;  // around all lines
};

/// Wraps and shrinks the text to fit; a side of the box that is 0 sets no limit. It needs no display, so
/// `layOut(engine::textRunOf(text))` also serves to check a text.
TextLayout layOut(const engine::TextRun& run);

}  // namespace platform
