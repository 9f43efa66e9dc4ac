/*
 * Turns a text into a texture in two cached steps: a layout, which does not depend on the zoom,
 * and a raster for each zoom. A request gets the raster of its exact zoom or a nearby one to
 * stretch, depending on whether the last frame wanted the same size and on the time already spent
 * in this one. Results refer into the caches, so they must not be kept past the end of the frame,
 * when the caches are trimmed.
 */
#include "platform/lettering.h"

#include <chrono>
#include <cmath>

#include "engine/drawing.h"
#include "platform/fonts.h"

namespace platform {

using engine::Vec2;

namespace {

constexpr std::size_t layoutBudget = 1 << 20;
constexpr std::size_t rasterBudget = 8 << 20;
constexpr std::size_t entryOverhead = 1024;
constexpr float longestSide = 4096;  // what every graphics card takes
constexpr auto settlingAFrame = std::chrono::milliseconds(3);

template <class... Plain>
void appendBytes(std::string& key, const Plain&... values) {
  (key.append(reinterpret_cast<const char*>(&values), sizeof values), ...);
}

// The part after the text has a fixed length, so keys match only when the text and each appended
// value do. A style field that affects the look has to be added here, or texts differing only in
// it would share a texture.
std::string keyOf(const engine::TextRun& run) {
  const engine::TextStyle& style = run.style;
  std::string key = run.text;
  appendBytes(key, run.size, run.inlays.size(), style.size, style.colour, style.font, style.align, style.verticalAlign,
              style.wraps, style.minSize, style.narrowest, style.outline, style.outlineColour, style.numberColour,
              style.itemised);
  return key;
}

}  // namespace

Lettering::Lettering(Canvas& canvas) : canvas_(canvas), layouts_(layoutBudget), rasters_(rasterBudget) {}

Lettering::Raster& Lettering::rasterAt(std::string key, float zoom) {
  constexpr float grain = 4096;  // so that rounding in a turning transform is no change of size
  // A zoom of 1.50001 becomes 6144 / 4096 = 1.5. The lower limit of one grain keeps it above zero,
  // since sizes are later divided by it.
  zoom = std::max(std::round(zoom * grain), 1.0F) / grain;
  appendBytes(key, zoom);
  Raster& raster = rasters_[key];
  if (!raster.texture) {
    raster.zoom = zoom;
    raster.bytes = entryOverhead;
  }
  return raster;
}

void Lettering::rasterise(Raster& raster, const TextLayout& layout, const engine::TextStyle& style) {
  // The outline shrinks with a text that was fitted: 4 at size 40 becomes 3 when laid out at 30.
  const float outline = style.outline > 0 ? style.outline * layout.size / style.size : 0;
  const float margin = outline + layout.size * 0.25F;  // for tails and accents
  // A narrowed text is drawn at its full width, and the texture is squeezed.
  const float widening = 1 / layout.narrowing;
  const Vec2 low{layout.bounds.low.x * widening, layout.bounds.low.y};
  const Vec2 high{layout.bounds.high.x * widening, layout.bounds.high.y};
  const Vec2 extent = high - low + Vec2{margin, margin} * 2;
  // A text 2046 units wide at zoom 3 is held to zoom 2, or 4092 pixels; the 3 added below still
  // fit. Corner and size are divided by this zoom, so the text keeps its place and is only less
  // sharp.
  const float zoom = std::min(raster.zoom, (longestSide - 4) / std::max(extent.x, extent.y));

  // The text's origin falls on a corner of a pixel.
  const float left = std::floor((low.x - margin) * zoom);
  const float top = std::ceil((high.y + margin) * zoom);
  Bitmap bitmap(static_cast<int>(extent.x * zoom) + 3, static_cast<int>(extent.y * zoom) + 3);
  const auto stamp = [&](const TextLayout::Glyph& glyph, float spread, engine::Colour colour) {
    // Baselines land on whole rows of pixels; across, the fraction is kept.
    const Vec2 pen{glyph.pen.x * widening * zoom - left, std::round(top - glyph.pen.y * zoom)};
    fonts::draw(bitmap, {style.font, glyph.character, pen, layout.size * zoom, spread, toPixel(colour)});
  };
  // All outlines go first, so that none covers the face of a neighbouring letter.
  if (outline > 0) {
    for (const auto& glyph : layout.glyphs) stamp(glyph, outline * zoom, style.outlineColour);
  }
  for (const auto& glyph : layout.glyphs) {
    stamp(glyph, 0, glyph.number && style.numberColour.a > 0 ? style.numberColour : style.colour);
  }

  // Back to the text's units, where the squeeze applies across only.
  raster.corner = Vec2{left * layout.narrowing, top} * (1 / zoom);
  raster.size =
      Vec2{static_cast<float>(bitmap.width) * layout.narrowing, static_cast<float>(bitmap.height)} * (1 / zoom);
  raster.bytes += bitmap.bytes();
  raster.texture = canvas_.upload(std::move(bitmap));
}

Lettering::Lettered Lettering::get(const engine::TextRun& run, float zoom, float usualZoom, bool exactly) {
  const std::string key = keyOf(run);
  LaidOut& laidOut = layouts_[key];
  if (!laidOut.layout) {
    laidOut.layout = layOut(run);
    laidOut.bytes = entryOverhead + laidOut.layout->glyphs.size() * sizeof(TextLayout::Glyph);
  }

  Raster& exact = rasterAt(key, zoom);
  Raster* raster = &exact;
  // Read before the mark is renewed. The exact entry is marked even when the stretched one is
  // drawn, which is how the next frame can tell that the size held still. Frames start at 1 and
  // new entries at -1, so a new one is not settled.
  const bool settled = exact.wantedIn == frame_ - 1;
  exact.wantedIn = frame_;
  if (!exact.texture && !exactly) {
    Raster& stretched = rasterAt(key, engine::movingTextZoom(zoom, usualZoom));
    // A text that has come to rest is lettered at its own size, but only so many a frame: until its turn comes, the
    // stretched one that it was drawn with stands in.
    if (!settled || (stretched.texture && settlingSpent_ >= settlingAFrame)) raster = &stretched;
  }
  if (!raster->texture) {
    const auto began = std::chrono::steady_clock::now();
    rasterise(*raster, *laidOut.layout, run.style);
    // Only texts that came to rest use up the allowance. It is checked before the work, so the
    // last one may overrun it.
    if (raster == &exact && !exactly) settlingSpent_ += std::chrono::steady_clock::now() - began;
  }
  return {*laidOut.layout, *raster, raster == &exact};
}

void Lettering::endFrame() {
  layouts_.trim();
  rasters_.trim();
  settlingSpent_ = {};
  ++frame_;
}

}  // namespace platform
