/*
 * Finds characters in two FreeType faces, measures them in ems and paints them into bitmaps.
 * Lookups go through one table of glyphs, which is built with the library at first use and filled
 * as characters are asked for. Measuring reads that table alone, while drawing loads the outline
 * again, turns it into pixels and blends its spans into the bitmap. Each load overwrites the
 * face's single glyph slot, and everything is shared without a lock, so calls must not overlap.
 */
#include "platform/fonts.h"

#include <freetype/freetype.h>
#include <freetype/ftglyph.h>
#include <freetype/ftoutln.h>
#include <freetype/ftstroke.h>

#include <array>
#include <cmath>
#include <unordered_map>

#include "engine/content.h"
#include "platform/sdl.h"

namespace platform::fonts {

namespace {

struct Glyph {
  FT_Face face = nullptr;
  FT_UInt index = 0;  // 0 is the font's mark for a missing character
  float advance = 0;
  Ink ink;
};

class Library {
 public:
  Library() {
    FT_Library library = nullptr;
    FT_Stroker stroker = nullptr;
    if (FT_Init_FreeType(&library) != 0) throw std::runtime_error("cannot start FreeType");
    library_.reset(library);
    FT_Stroker_New(library, &stroker);
    stroker_.reset(stroker);
    faces_ = {open("body.otf"), open("title.ttf")};
  }

  FT_Library handle() const { return library_.get(); }
  FT_Stroker stroker() const { return stroker_.get(); }

  const Glyph& glyph(engine::Font font, char32_t character) {
    const auto first = static_cast<std::size_t>(font);
    Glyph& glyph = glyphs_[first][character];
    if (glyph.face != nullptr) return glyph;
    // The font asked for goes first, then the other one (1 - 0 = 1, 1 - 1 = 0). Where both lack
    // the character, the other font's missing mark stays, and the face is set all the same, so the
    // search is not repeated.
    for (FT_Face face : {faces_[first], faces_[1 - first]}) {
      if (glyph.index == 0) glyph = {face, FT_Get_Char_Index(face, character)};
    }
    // Unscaled values are in font units: an advance of 500 at 1000 units to the em is 0.5. If
    // loading fails, the advance and ink stay 0.
    if (FT_Load_Glyph(glyph.face, glyph.index, FT_LOAD_NO_SCALE) == 0) {
      const auto em = static_cast<float>(glyph.face->units_per_EM);
      const FT_Glyph_Metrics& metrics = glyph.face->glyph->metrics;
      glyph.advance = static_cast<float>(glyph.face->glyph->advance.x) / em;
      glyph.ink = {static_cast<float>(metrics.horiBearingX) / em,
                   static_cast<float>(metrics.horiBearingX + metrics.width) / em};
      if (metrics.width <= 0) glyph.ink = {0, glyph.advance};
    }
    return glyph;
  }

 private:
  FT_Face open(const char* name) const {
    const std::string path = engine::assetFolder() + "/fonts/" + name;
    FT_Face face = nullptr;
    if (FT_New_Face(handle(), path.c_str(), 0, &face) != 0) throw std::runtime_error("cannot read the font " + path);
    return face;
  }

  // Declared before the stroker so that it is destroyed after it: releasing a stroker still needs
  // its library.
  Owned<FT_LibraryRec_, FT_Done_FreeType> library_;  // owns the faces
  Owned<FT_StrokerRec_, FT_Stroker_Done> stroker_;
  std::array<FT_Face, 2> faces_{};  // by engine::Font
  // An unordered_map keeps its elements in place as it grows, so glyph references handed out
  // earlier stay valid.
  std::array<std::unordered_map<char32_t, Glyph>, 2> glyphs_;
};

Library& library() {
  // If the constructor throws, the instance stays unmade and the next call tries again.
  static Library instance;
  return instance;
}

// FreeType's 26.6 fixed point: 1.5 pixels become 96.
FT_Pos in64ths(float pixels) { return std::lround(pixels * 64); }

void fill(Bitmap& bitmap, FT_Outline& outline, Pixel colour) {
  struct Brush {
    Bitmap& bitmap;
    Pixel colour;
  } brush{bitmap, colour};

  FT_Raster_Params how{};
  how.flags = FT_RASTER_FLAG_AA | FT_RASTER_FLAG_DIRECT | FT_RASTER_FLAG_CLIP;
  // Direct rendering has no target bitmap to limit it, so this box is what keeps the spans inside
  // the pixels.
  how.clip_box = {0, 0, bitmap.width, bitmap.height};
  how.user = &brush;
  how.gray_spans = [](int y, int count, const FT_Span* spans, void* user) {
    const auto& [target, paint] = *static_cast<Brush*>(user);
    // FreeType counts rows upwards: in a bitmap 10 high, its row 0 is row 9 here.
    Pixel* row = target.row(target.height - 1 - y);
    for (const FT_Span& span : std::span(spans, count)) {
      const Pixel ink = weighted(paint, span.coverage + 1U);
      for (Pixel& pixel : std::span(row + span.x, span.len)) pixel = over(ink, pixel);
    }
  };
  FT_Outline_Render(library().handle(), &outline, &how);
}

void stroke(Bitmap& bitmap, FT_GlyphSlot slot, float radius, Pixel colour) {
  FT_Glyph copy = nullptr;
  if (FT_Get_Glyph(slot, &copy) != 0) return;
  FT_Stroker_Set(library().stroker(), in64ths(radius), FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
  const bool stroked = FT_Glyph_Stroke(&copy, library().stroker(), 1) == 0;
  // Taken over only now, because stroking replaces the pointer and destroys the glyph it held.
  // When stroking fails, the pointer still holds the copy, which is freed here too.
  const Owned<FT_GlyphRec, FT_Done_Glyph> owned(copy);
  if (stroked) fill(bitmap, reinterpret_cast<FT_OutlineGlyph>(copy)->outline, colour);
}

}  // namespace

// True when either font has the character, since the lookup falls back to the other.
bool has(char32_t character) { return library().glyph(engine::Font::body, character).index != 0; }

float advance(engine::Font font, char32_t character) { return library().glyph(font, character).advance; }

Ink ink(engine::Font font, char32_t character) { return library().glyph(font, character).ink; }

void draw(Bitmap& bitmap, const Stamp& stamp) {
  const Glyph& glyph = library().glyph(stamp.font, stamp.character);
  if (FT_Load_Glyph(glyph.face, glyph.index, FT_LOAD_NO_SCALE) != 0) return;
  // Unhinted shapes at fractions of a pixel keep a text's layout the same at every size of the window.
  FT_Outline& outline = glyph.face->glyph->outline;
  // A 16.16 factor from font units to 64ths of a pixel: size 20 at 1000 units to the em gives 20 *
  // 64 / 1000 = 1.28, stored as 83886.
  const FT_Fixed scale = std::lround(stamp.size * 64 * 65536 / static_cast<float>(glyph.face->units_per_EM));
  const FT_Matrix toPixels{scale, 0, 0, scale};
  FT_Outline_Transform(&outline, &toPixels);
  FT_Outline_Translate(&outline, in64ths(stamp.pen.x), in64ths(static_cast<float>(bitmap.height) - stamp.pen.y));
  // The stroke covers only a band along the edge, so the fill after it is needed for the inside.
  // It copies the slot, whose outline is in pixels by now.
  if (stamp.spread > 0) stroke(bitmap, glyph.face->glyph, stamp.spread, stamp.colour);
  fill(bitmap, outline, stamp.colour);
}

}  // namespace platform::fonts
