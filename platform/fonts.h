#pragma once

#include "engine/graphics.h"
#include "platform/bitmap.h"

/// The two fonts. Each takes what it lacks from the other. All of these throw when a font file cannot be read.
namespace platform::fonts {

bool has(char32_t character);
/// In ems.
float advance(engine::Font font, char32_t character);
/// Where a character's ink starts and ends across, in ems from its pen; 0 and its advance where it has none.
struct Ink {
  float left = 0;
  float right = 0;
};
Ink ink(engine::Font font, char32_t character);

struct Stamp {
  engine::Font font = engine::Font::body;
  char32_t character = 0;
  engine::Vec2 pen;  // on the baseline, in pixels from the bitmap's top left corner
  float size = 0;    // pixels to the em
  float spread = 0;  // how many pixels fatter than itself: an outline
  Pixel colour = 0;
};
void draw(Bitmap& bitmap, const Stamp& stamp);

}  // namespace platform::fonts
