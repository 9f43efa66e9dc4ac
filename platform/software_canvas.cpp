#include "platform/software_canvas.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <thread>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

namespace platform {

using engine::Vec2;

namespace {

// Just off a pixel's middle, so that patches which meet exactly there neither overlap nor leave a gap.
constexpr float probe = 0.5013F;

constexpr int tileSize = 64;
constexpr int longestRun = 4;  // tiles, so that a change over the whole frame still gives every thread its share
constexpr std::size_t pixelsToAThread = 50'000;
constexpr unsigned mostThreads = 12;  // and never more than the machine has cores
constexpr std::size_t mostResampled = 4;

struct BitmapTexture : Texture {
  explicit BitmapTexture(Bitmap source)
      : bitmap(std::make_shared<Bitmap>(std::move(source))),
        opaque(std::ranges::all_of(bitmap->pixels, [](Pixel pixel) { return pixel >> 24 == 255; })) {}
  std::shared_ptr<const Bitmap> bitmap;
  bool opaque;  // so that what lies wholly under it is never seen
};

bool isEmpty(const PixelBox& box) { return box.left >= box.right || box.top >= box.bottom; }

PixelBox common(const PixelBox& a, const PixelBox& b) {
  return {std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right), std::min(a.bottom, b.bottom)};
}

/// The pixels of the frame that the patch may touch.
PixelBox coveredBy(const Patch& patch, const Bitmap& frame) {
  const engine::Transform& place = patch.placement;
  const auto [low, high] = engine::boundsOf({place.xAxis, place.yAxis, place.apply({0.5F, 0.5F})}, {1, 1});
  const auto within = [](float at, int side) {
    return static_cast<int>(std::fmin(std::fmax(at, 0.0F), static_cast<float>(side)));
  };
  return common(patch.clip, {within(low.x, frame.width), within(low.y, frame.height), within(high.x + 1, frame.width),
                             within(high.y + 1, frame.height)});
}

/// The pixels that the patch paints opaque, as a box: none unless it is upright, opaque and laid over what is under it.
/// A hair narrower than what it covers, so that rounding never makes it wider.
PixelBox opaqueBox(const Patch& patch, bool opaqueTexture) {
  const engine::Transform& place = patch.placement;
  if (!opaqueTexture || patch.tint >> 24 != 255 || patch.blend != engine::Blend::normal || place.xAxis.y != 0 ||
      place.yAxis.x != 0) {
    return {};
  }
  // A pixel is covered where its probe lies within the patch.
  constexpr float hair = 0.01F;
  const auto from = [](float start, float extent) {
    return static_cast<int>(std::ceil(std::fmin(start, start + extent) - probe + hair));
  };
  const auto to = [](float start, float extent) {
    return static_cast<int>(std::ceil(std::fmax(start, start + extent) - probe - hair));
  };
  return common(patch.clip, {from(place.origin.x, place.xAxis.x), from(place.origin.y, place.yAxis.y),
                             to(place.origin.x, place.xAxis.x), to(place.origin.y, place.yAxis.y)});
}

bool within(const PixelBox& inner, const PixelBox& outer) {
  return inner.left >= outer.left && inner.top >= outer.top && inner.right <= outer.right &&
         inner.bottom <= outer.bottom;
}

template <class Combine>
Pixel perChannel(Pixel a, Pixel b, const Combine& combine) {
  Pixel result = 0;
  for (int shift = 0; shift < 32; shift += 8) result |= combine(a >> shift & 255, b >> shift & 255) << shift;
  return result;
}

[[maybe_unused]] Pixel multiplied(Pixel a, Pixel b) {
  return perChannel(a, b, [](Pixel x, Pixel y) { return x * (y + 1) >> 8; });
}

Pixel added(Pixel a, Pixel b) {
  return perChannel(a, b, [](Pixel x, Pixel y) { return std::min(x + y, 255U); });
}

/// Narrows [first, last) to the x for which `start + x * slope` lies in [0, 1).
void keepInside(float start, float slope, float& first, float& last) {
  if (slope == 0) {
    if (start < 0 || start >= 1) last = first;
    return;
  }
  const float atZero = -start / slope;
  const float atOne = (1 - start) / slope;
  first = std::max(first, std::min(atZero, atOne));
  last = std::min(last, std::max(atZero, atOne));
}

/// Where a span samples its source: fixed point, in 2^-24 of the source's pixels, from the middle of its first pixel.
struct Walk {
  std::int64_t x = 0;
  std::int64_t y = 0;
  std::int64_t stepX = 0;
  std::int64_t stepY = 0;
};

#ifdef __SSE2__
/// Lanes of 16 bits: four of `first`, then four of `second`.
[[gnu::always_inline]] inline __m128i fourEach(unsigned first, unsigned second) {
  const auto a = static_cast<short>(first);
  const auto b = static_cast<short>(second);
  return _mm_set_epi16(b, b, b, b, a, a, a, a);
}

/// The four pixels around a point within a bitmap, and how far the point lies from the first of them.
struct Corners {
  const Pixel* upper;
  const Pixel* lower;
  unsigned across;
  unsigned down;
};

[[gnu::always_inline]] inline Corners cornersAt(const Bitmap& source, int x, int y) {
  const auto down = static_cast<unsigned>(y & 255);
  const Pixel* upper = source.row(y >> 8) + (x >> 8);
  return {upper, down == 0 ? upper : upper + source.width, static_cast<unsigned>(x & 255), down};
}

/// Whether all four are clear, so that the sample between them is too.
[[gnu::always_inline]] inline bool isClear(const Corners& corners) {
  const int next = corners.across == 0 ? 0 : 1;
  return (corners.upper[0] | corners.upper[next] | corners.lower[0] | corners.lower[next]) == 0;
}

/// `Bitmap::sampleWithin` at two points, in the lower half: the same sums, a channel to each 16 bits.
[[gnu::always_inline]] inline __m128i sampleTwo(const Corners& first, const Corners& second) {
  const int next0 = first.across == 0 ? 0 : 1;
  const int next1 = second.across == 0 ? 0 : 1;
  const __m128i zero = _mm_setzero_si128();
  const __m128i left = fourEach(256 - first.across, 256 - second.across);
  const __m128i right = fourEach(first.across, second.across);
  const auto sideways = [&](const Pixel* row0, const Pixel* row1) {
    const __m128i pixels = _mm_set_epi32(static_cast<int>(row1[next1]), static_cast<int>(row1[0]),
                                         static_cast<int>(row0[next0]), static_cast<int>(row0[0]));
    const __m128i low = _mm_unpacklo_epi8(pixels, zero);
    const __m128i high = _mm_unpackhi_epi8(pixels, zero);
    const __m128i firsts = _mm_unpacklo_epi64(low, high);
    const __m128i seconds = _mm_unpackhi_epi64(low, high);
    return _mm_srli_epi16(_mm_add_epi16(_mm_mullo_epi16(firsts, left), _mm_mullo_epi16(seconds, right)), 8);
  };
  const __m128i above = sideways(first.upper, second.upper);
  const __m128i below = sideways(first.lower, second.lower);
  const __m128i mix = _mm_add_epi16(_mm_mullo_epi16(above, fourEach(256 - first.down, 256 - second.down)),
                                    _mm_mullo_epi16(below, fourEach(first.down, second.down)));
  return _mm_packus_epi16(_mm_srli_epi16(mix, 8), zero);
}
#endif

/// Calls `put.one(target, sample)` along the span, or `put.copy` and `put.fill` for runs of whole pixels, with the same
/// result as sampling each of them.
template <class Put>
void sampleSpan(std::span<Pixel> span, const Bitmap& source, Walk walk, const Put& put) {
  const auto count = static_cast<std::int64_t>(span.size());
  if (source.width == 1 && source.height == 1) {
    put.fill(span.data(), source.pixels[0], span.size());
    return;
  }
  // In 256ths of a source pixel, as `Bitmap::sample` takes them. Pixel on pixel, a row of the source is read straight.
  const auto first = static_cast<int>(walk.x >> 16);
  const auto last = (walk.x + (count - 1) * walk.stepX) >> 16;
  const auto y = static_cast<int>(walk.y >> 16);
  // Each step moves between 255 and 257 256ths, so that the steps all come to 256 only if each of them does.
  const bool straight = walk.stepY == 0 && std::abs(walk.stepX - (1 << 24)) < (1 << 16) &&
                        last - first == (count - 1) * 256 && (first & 255) == 0 &&
                        (std::clamp(y, 0, (source.height - 1) * 256) & 255) == 0;
  if (straight) {
    const Pixel* row = source.row(std::clamp(y, 0, (source.height - 1) * 256) >> 8);
    const std::int64_t column = first >> 8;
    // The edges go on for ever.
    const auto before = static_cast<std::size_t>(std::clamp<std::int64_t>(-column, 0, count));
    const auto after = static_cast<std::size_t>(std::clamp<std::int64_t>(column + count - source.width, 0, count));
    const std::size_t within = span.size() - before - std::min(span.size() - before, after);
    put.fill(span.data(), row[0], before);
    put.copy(span.data() + before, row + column + static_cast<std::int64_t>(before), within);
    put.fill(span.data() + before + within, row[source.width - 1], span.size() - before - within);
    return;
  }
  std::int64_t x = walk.x;
  std::int64_t at = walk.y;
  // The points lie on a line: when both ends are within the source, all of them are.
  const auto lastY = (walk.y + (count - 1) * walk.stepY) >> 16;
  if (std::min<std::int64_t>(first, last) >= 0 && std::max<std::int64_t>(first, last) <= (source.width - 1) * 256 &&
      std::min<std::int64_t>(y, lastY) >= 0 && std::max<std::int64_t>(y, lastY) <= (source.height - 1) * 256) {
    std::size_t i = 0;
#ifdef __SSE2__
    if (walk.stepY == 0) {
      // Along a row of the source, the rows and the weight between them stay.
      const Corners row = cornersAt(source, 0, y);
      const auto along = [&row](std::int64_t x) {
        const auto point = static_cast<int>(x >> 16);
        return Corners{row.upper + (point >> 8), row.lower + (point >> 8), static_cast<unsigned>(point & 255),
                       row.down};
      };
      for (; i + 1 < span.size(); i += 2) {
        const Corners first = along(x);
        const Corners second = along(x + walk.stepX);
        // Where the picture is clear, as between a glow's rays, a clear sample would change nothing.
        if (!Put::leavesClear || !isClear(first) || !isClear(second)) {
          put.two(span.data() + i, sampleTwo(first, second));
        }
        x += 2 * walk.stepX;
      }
    }
    for (; i + 1 < span.size(); i += 2) {
      const Corners first = cornersAt(source, static_cast<int>(x >> 16), static_cast<int>(at >> 16));
      const Corners second =
          cornersAt(source, static_cast<int>((x + walk.stepX) >> 16), static_cast<int>((at + walk.stepY) >> 16));
      if (!Put::leavesClear || !isClear(first) || !isClear(second)) put.two(span.data() + i, sampleTwo(first, second));
      x += 2 * walk.stepX;
      at += 2 * walk.stepY;
    }
#endif
    for (; i < span.size(); ++i) {
      put.one(span[i], source.sampleWithin(static_cast<int>(x >> 16), static_cast<int>(at >> 16)));
      x += walk.stepX;
      at += walk.stepY;
    }
    return;
  }
  for (Pixel& target : span) {
    put.one(target, source.sample(static_cast<int>(x >> 16), static_cast<int>(at >> 16)));
    x += walk.stepX;
    at += walk.stepY;
  }
}

/// Tints the sample and lays it on the target.
struct Blender {
  explicit Blender(const Patch& patch) : tint(patch.tint), additive(patch.blend == engine::Blend::additive) {
#ifdef __SSE2__
    const __m128i one = _mm_set1_epi16(1);
    byTint = _mm_add_epi16(_mm_unpacklo_epi8(_mm_cvtsi32_si128(static_cast<int>(tint)), _mm_setzero_si128()), one);
#endif
  }

  [[gnu::always_inline]] Pixel tinted(Pixel pixel) const {
    if (tint == ~Pixel{}) return pixel;
    if (pixel == ~Pixel{}) return tint;
#ifdef __SSE2__
    // As `multiplied`, a channel to each 16 bits.
    const __m128i zero = _mm_setzero_si128();
    const __m128i channels = _mm_unpacklo_epi8(_mm_cvtsi32_si128(static_cast<int>(pixel)), zero);
    const __m128i product = _mm_srli_epi16(_mm_mullo_epi16(channels, byTint), 8);
    return static_cast<Pixel>(_mm_cvtsi128_si32(_mm_packus_epi16(product, zero)));
#else
    return multiplied(pixel, tint);
#endif
  }

  /// A clear pixel leaves the target as it was.
  static constexpr bool leavesClear = true;

  [[gnu::always_inline]] void one(Pixel& target, Pixel pixel) const {
    if (pixel == 0) return;
    pixel = tinted(pixel);
    target = additive ? added(pixel, target) : over(pixel, target);
  }

  void copy(Pixel* target, const Pixel* pixels, std::size_t count) const {
    if (additive || tint != ~Pixel{}) {
      for (std::size_t i = 0; i < count; ++i) one(target[i], pixels[i]);
      return;
    }
    // An opaque pixel covers what lies under it, and a clear one leaves it.
    for (std::size_t i = 0; i < count; ++i) {
      const Pixel pixel = pixels[i];
      if (pixel >> 24 == 255) {
        target[i] = pixel;
      } else if (pixel != 0) {
        target[i] = over(pixel, target[i]);
      }
    }
  }

  void fill(Pixel* target, Pixel pixel, std::size_t count) const {
    if (pixel == 0 || count == 0) return;
    pixel = tinted(pixel);
    if (additive) {
      for (std::size_t i = 0; i < count; ++i) target[i] = added(pixel, target[i]);
    } else if (pixel >> 24 == 255) {
      std::fill(target, target + count, pixel);
    } else {
      const unsigned weight = 256 - (pixel >> 24);
      for (std::size_t i = 0; i < count; ++i) target[i] = pixel + weighted(target[i], weight);
    }
  }

#ifdef __SSE2__
  /// `one` for two pixels side by side, without its shortcuts, which change nothing: a clear pixel is laid on as
  /// nothing, and multiplying white by the tint gives the tint.
  [[gnu::always_inline]] void two(Pixel* target, __m128i pixels) const {
    const __m128i zero = _mm_setzero_si128();
    __m128i channels = _mm_unpacklo_epi8(pixels, zero);
    if (tint != ~Pixel{}) channels = _mm_srli_epi16(_mm_mullo_epi16(channels, _mm_unpacklo_epi64(byTint, byTint)), 8);
    const __m128i front = _mm_packus_epi16(channels, zero);
    const __m128i back = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(target));
    __m128i result;
    if (additive) {
      result = _mm_adds_epu8(front, back);
    } else {
      // As `over`: the weighted back in each channel, and the sum across all 32 bits.
      const __m128i alphas = _mm_shufflehi_epi16(_mm_shufflelo_epi16(channels, 0xff), 0xff);
      const __m128i weights = _mm_sub_epi16(_mm_set1_epi16(256), alphas);
      const __m128i weighted = _mm_srli_epi16(_mm_mullo_epi16(_mm_unpacklo_epi8(back, zero), weights), 8);
      result = _mm_add_epi32(front, _mm_packus_epi16(weighted, zero));
    }
    _mm_storel_epi64(reinterpret_cast<__m128i*>(target), result);
  }
#endif

  Pixel tint;
  bool additive;
#ifdef __SSE2__
  __m128i byTint;  // each channel of the tint, plus one
#endif
};

/// Takes the samples as they are.
struct Copier {
  static constexpr bool leavesClear = false;
  static void one(Pixel& target, Pixel pixel) { target = pixel; }
  static void copy(Pixel* target, const Pixel* pixels, std::size_t count) { std::copy(pixels, pixels + count, target); }
  static void fill(Pixel* target, Pixel pixel, std::size_t count) { std::fill(target, target + count, pixel); }
#ifdef __SSE2__
  static void two(Pixel* target, __m128i pixels) { _mm_storel_epi64(reinterpret_cast<__m128i*>(target), pixels); }
#endif
};

void clear(Bitmap& bitmap, const PixelBox& box) {
  for (int y = box.top; y < box.bottom; ++y) {
    std::fill(bitmap.row(y) + box.left, bitmap.row(y) + box.right, toPixel(engine::rgb(0)));
  }
}

/// Calls `put` for the pixels within `clip` that the patch covers, each sampled where painting all of `whole`, the
/// pixels that the patch may touch, would sample it. `at(x, y)` gives the target pixel.
template <class At, class Put>
void samplePatch(const PixelBox& clip, const PixelBox& whole, const Patch& patch, const Bitmap& source, const At& at,
                 const Put& put) {
  const engine::Transform& place = patch.placement;
  const float area = place.determinant();
  const auto inSource = [&source](Vec2 fraction) {
    return Vec2{fraction.x * static_cast<float>(source.width), fraction.y * static_cast<float>(source.height)};
  };
  const Vec2 corner = inSource(patch.from);
  const Vec2 extent = inSource(patch.to) - corner;
  const engine::Transform toSource{{extent.x, 0}, {0, extent.y}, corner};

  // How far a step of one pixel goes in the unit square.
  const Vec2 perColumn = Vec2{place.yAxis.y, -place.xAxis.y} * (1 / area);
  const Vec2 perRow = Vec2{-place.yAxis.x, place.xAxis.x} * (1 / area);
  const Vec2 step{perColumn.x * extent.x, perColumn.y * extent.y};
  const auto fixed = [](float value) { return static_cast<std::int64_t>(value * (1 << 24)); };

  for (int y = clip.top; y < clip.bottom; ++y) {
    const Vec2 start = perColumn * (probe - place.origin.x) + perRow * (static_cast<float>(y) + probe - place.origin.y);
    auto first = static_cast<float>(whole.left);
    auto last = static_cast<float>(whole.right);
    keepInside(start.x, perColumn.x, first, last);
    keepInside(start.y, perColumn.y, first, last);
    if (!(first < last)) continue;
    first = std::ceil(first);
    const int from = std::max(static_cast<int>(first), clip.left);
    const int to = std::min(static_cast<int>(std::ceil(last)), clip.right);
    if (from >= to) continue;
    const Vec2 sampled = toSource.apply(start + perColumn * first);
    Walk walk{fixed(sampled.x - 0.5F), fixed(sampled.y - 0.5F), fixed(step.x), fixed(step.y)};
    const std::int64_t skipped = from - static_cast<int>(first);
    walk.x += skipped * walk.stepX;
    walk.y += skipped * walk.stepY;
    sampleSpan(std::span(at(from, y), static_cast<std::size_t>(to - from)), source, walk, put);
  }
}

void drawPatch(Bitmap& frame, const PixelBox& clip, const Patch& patch, const Bitmap& source) {
  samplePatch(clip, patch.clip, patch, source, [&frame](int x, int y) { return frame.row(y) + x; }, Blender(patch));
}

/// The same pixels in fewer boxes, to be sent to the display: boxes side by side and as high are joined, and then
/// those one above the other and as wide.
std::vector<PixelBox> joined(const std::vector<PixelBox>& runs) {
  std::vector<PixelBox> across;
  for (const PixelBox& run : runs) {
    if (!across.empty() && across.back().right == run.left && across.back().top == run.top &&
        across.back().bottom == run.bottom) {
      across.back().right = run.right;
    } else {
      across.push_back(run);
    }
  }
  std::vector<PixelBox> boxes;
  for (const PixelBox& box : across) {
    const auto above = std::ranges::find_if(boxes, [&box](const PixelBox& other) {
      return other.bottom == box.top && other.left == box.left && other.right == box.right;
    });
    if (above != boxes.end()) {
      above->bottom = box.bottom;
    } else {
      boxes.push_back(box);
    }
  }
  return boxes;
}

/// Whether the two differ, and in nothing but their tint.
bool onlyTintDiffers(const Patch& a, const Patch& b) {
  Patch retinted = a;
  retinted.tint = b.tint;
  return a.tint != b.tint && retinted == b;
}

}  // namespace

std::unique_ptr<Texture> SoftwareCanvas::upload(Bitmap bitmap) {
  return std::make_unique<BitmapTexture>(std::move(bitmap));
}

void SoftwareCanvas::begin(int width, int height) {
  if (painting_) frame();
  noted_.clear();
  unpainted_ = true;
  if (width == frame_.width && height == frame_.height) return;
  frame_ = Bitmap(width, height, toPixel(engine::rgb(0)));
  painted_.clear();
  underlay_ = {};
  underlayStrokes_ = 0;
}

void SoftwareCanvas::draw(const Patch& patch) {
  const float area = patch.placement.determinant();
  if (!std::isfinite(area) || std::abs(area) < 0.01F) return;
  const auto* texture = static_cast<const BitmapTexture*>(patch.texture);
  Stroke stroke{patch, texture->bitmap};
  stroke.patch.clip = coveredBy(patch, frame_);
  // A stroke that paints the whole frame opaque, as a loading screen's backdrop does, would paint over all that was
  // drawn before it to the last pixel: that is taken out of the frame, and no change there is painted. Only the whole
  // frame: what a panel that moves would hide changes from frame to frame, and so would all the frame begins with.
  if (const PixelBox hidden = opaqueBox(stroke.patch, texture->opaque);
      within({0, 0, frame_.width, frame_.height}, hidden)) {
    noted_.clear();
  }
  noted_.push_back(std::move(stroke));
}

int SoftwareCanvas::tilesAcross() const { return (frame_.width + tileSize - 1) / tileSize; }

std::vector<PixelBox> SoftwareCanvas::changedRuns() {
  const int across = tilesAcross();
  const int down = (frame_.height + tileSize - 1) / tileSize;
  tiles_.assign(static_cast<std::size_t>(across) * down, {frame_.width, frame_.height, 0, 0});
  const auto mark = [this, across](const Stroke& stroke) {
    const PixelBox& box = stroke.patch.clip;
    if (isEmpty(box)) return;
    for (int row = box.top / tileSize; row * tileSize < box.bottom; ++row) {
      for (int column = box.left / tileSize; column * tileSize < box.right; ++column) {
        PixelBox& tile = tiles_[static_cast<std::size_t>(row) * across + column];
        tile.left = std::min(tile.left, std::max(box.left, column * tileSize));
        tile.top = std::min(tile.top, std::max(box.top, row * tileSize));
        tile.right = std::max(tile.right, std::min(box.right, (column + 1) * tileSize));
        tile.bottom = std::max(tile.bottom, std::min(box.bottom, (row + 1) * tileSize));
      }
    }
  };
  // Strokes that both frames have, in the same order, change nothing.
  auto unmatched = painted_.begin();
  for (const Stroke& stroke : noted_) {
    const auto same = std::find(unmatched, painted_.end(), stroke);
    if (same == painted_.end()) {
      mark(stroke);
    } else {
      std::for_each(std::exchange(unmatched, same + 1), same, mark);
    }
  }
  std::for_each(unmatched, painted_.end(), mark);

  // Tiles that are changed up to the edge they share, and as high, are painted as one.
  std::vector<PixelBox> runs;
  for (int row = 0; row < down; ++row) {
    int length = 0;
    for (int column = 0; column < across; ++column) {
      const PixelBox& tile = tiles_[static_cast<std::size_t>(row) * across + column];
      if (isEmpty(tile)) {
        length = 0;
        continue;
      }
      PixelBox* last = runs.empty() ? nullptr : &runs.back();
      if (length > 0 && length < longestRun && last->right == tile.left && tile.left == column * tileSize &&
          last->top == tile.top && last->bottom == tile.bottom) {
        last->right = tile.right;
        ++length;
      } else {
        runs.push_back(tile);
        length = 1;
      }
      if (tile.right != std::min((column + 1) * tileSize, frame_.width)) length = 0;
    }
  }
  return runs;
}

void SoftwareCanvas::sortByTileRow() {
  rows_.resize(static_cast<std::size_t>((frame_.height + tileSize - 1) / tileSize));
  for (auto& row : rows_) row.clear();
  for (std::size_t i = 0; i < noted_.size(); ++i) {
    const PixelBox& box = noted_[i].patch.clip;
    if (isEmpty(box)) continue;
    for (int row = box.top / tileSize; row * tileSize < box.bottom; ++row) {
      rows_[row].push_back(static_cast<std::uint32_t>(i));
    }
  }
}

void SoftwareCanvas::keepUnderlay() {
  const auto differ = std::ranges::mismatch(noted_, painted_).in1;
  const auto shared = static_cast<std::size_t>(differ - noted_.begin());
  if (shared < underlayStrokes_) underlayStrokes_ = 0;
  // Only a change that stays where it is is worth it: one that moves would have the underlay painted every frame.
  // A frame that changes nothing, as a slow blink has now and then, says nothing about where the change is.
  if (shared != underlayStrokes_ && shared > 0 && shared < noted_.size() && shared == lastSharedStrokes_) {
    if (underlay_.width != frame_.width || underlay_.height != frame_.height) {
      underlay_ = Bitmap(frame_.width, frame_.height);
    }
    underlayStrokes_ = shared;
    underlayTiles_.assign(tiles_.size(), 0);
  }
  lastSharedStrokes_ = shared;
}

/// A band of rows a thread, as a frame is painted: a fade may cover the whole window.
void SoftwareCanvas::resample(Resampled& entry, const Stroke& stroke) {
  static const unsigned cores = std::thread::hardware_concurrency();
  constexpr int bandRows = 32;
  const PixelBox& box = stroke.patch.clip;
  const int width = box.right - box.left;
  const auto pixels = static_cast<std::size_t>(width) * (box.bottom - box.top);
  entry.samples = {.width = width, .pixels = std::make_unique_for_overwrite<Pixel[]>(pixels)};
  std::atomic<int> nextBand = 0;
  const auto work = [&] {
    for (int top = box.top + (bandRows * nextBand++); top < box.bottom; top = box.top + (bandRows * nextBand++)) {
      const int bottom = std::min(top + bandRows, box.bottom);
      // What the stroke does not cover within its clip stays clear.
      std::fill(entry.samples.row(top - box.top), entry.samples.row(bottom - box.top), Pixel{0});
      samplePatch(
          {box.left, top, box.right, bottom}, box, stroke.patch, *stroke.source,
          [&entry, &box](int x, int y) { return entry.samples.row(y - box.top) + (x - box.left); }, Copier());
    }
  };
  painters_.run(
      static_cast<unsigned>(std::clamp<std::size_t>(pixels / pixelsToAThread, 1, std::min(cores, mostThreads))), work);
}

void SoftwareCanvas::keepResampled() {
  std::vector<Resampled> kept;
  for (std::size_t i = 0; i < std::min(noted_.size(), painted_.size()) && kept.size() < mostResampled; ++i) {
    const Stroke& stroke = noted_[i];
    // One that lies wholly outside its clip has nothing to keep.
    if (isEmpty(stroke.patch.clip)) continue;
    const bool fading = stroke.source == painted_[i].source && onlyTintDiffers(stroke.patch, painted_[i].patch);
    // Kept too while the fade holds still for a frame.
    const auto known = std::ranges::find_if(resampled_, [&stroke](const Resampled& resampled) {
      const Stroke& was = resampled.stroke;
      return was.source == stroke.source && (was.patch == stroke.patch || onlyTintDiffers(was.patch, stroke.patch));
    });
    if (!fading && known == resampled_.end()) continue;
    Resampled& entry = kept.emplace_back();
    if (known != resampled_.end()) {
      entry = std::move(*known);
    } else {
      resample(entry, stroke);
    }
    entry.index = i;
    entry.stroke = stroke;
  }
  resampled_ = std::move(kept);
}

void SoftwareCanvas::drawStrokes(Bitmap& target, PixelBox box, std::size_t first, std::size_t last) const {
  const std::vector<std::uint32_t>& row = rows_[box.top / tileSize];
  for (auto i = std::ranges::lower_bound(row, first); i != row.end() && *i < last; ++i) {
    const auto& [patch, source] = noted_[*i];
    const PixelBox clip = common(box, patch.clip);
    if (isEmpty(clip)) continue;
    const auto resampled = std::ranges::find(resampled_, *i, &Resampled::index);
    if (resampled == resampled_.end()) {
      drawPatch(target, clip, patch, *source);
      continue;
    }
    const Blender blend(patch);
    for (int y = clip.top; y < clip.bottom; ++y) {
      const Pixel* samples = resampled->samples.row(y - patch.clip.top) + (clip.left - patch.clip.left);
      blend.copy(target.row(y) + clip.left, samples, static_cast<std::size_t>(clip.right - clip.left));
    }
  }
}

void SoftwareCanvas::findOnlyUnderlay() {
  onlyUnderlay_.assign(tiles_.size(), 1);
  if (underlayStrokes_ == 0) return;
  const int across = tilesAcross();
  // The underlay's strokes were the last frame's first ones too.
  for (std::size_t i = underlayStrokes_; i < painted_.size(); ++i) {
    const PixelBox& box = painted_[i].patch.clip;
    if (isEmpty(box)) continue;
    for (int row = box.top / tileSize; row * tileSize < box.bottom; ++row) {
      for (int column = box.left / tileSize; column * tileSize < box.right; ++column) {
        onlyUnderlay_[static_cast<std::size_t>(row) * across + column] = 0;
      }
    }
  }
}

std::size_t SoftwareCanvas::workOf(std::span<const PixelBox> runs) const {
  std::size_t pixels = 0;
  for (const PixelBox& run : runs) {
    pixels += static_cast<std::size_t>(run.right - run.left) * (run.bottom - run.top);
    if (underlayStrokes_ == 0) continue;
    const std::size_t row = static_cast<std::size_t>(run.top / tileSize) * tilesAcross();
    for (int column = run.left / tileSize; column * tileSize < run.right; ++column) {
      if (underlayTiles_[row + column] == 0 && onlyUnderlay_[row + column] == 0) {
        pixels += std::size_t{tileSize} * tileSize;
      }
    }
  }
  return pixels;
}

void SoftwareCanvas::paint(PixelBox run) {
  const std::size_t first = underlayStrokes_;
  if (first == 0) {
    clear(frame_, run);
  } else {
    const int row = run.top / tileSize;
    for (int column = run.left / tileSize; column * tileSize < run.right; ++column) {
      char& painted = underlayTiles_[static_cast<std::size_t>(row) * tilesAcross() + column];
      if (painted != 0) continue;
      const PixelBox tile = common({column * tileSize, row * tileSize, (column + 1) * tileSize, (row + 1) * tileSize},
                                   {0, 0, frame_.width, frame_.height});
      if (onlyUnderlay_[static_cast<std::size_t>(row) * tilesAcross() + column] != 0) {
        // The frame, not yet painted over here, holds it already.
        for (int y = tile.top; y < tile.bottom; ++y) {
          std::copy(frame_.row(y) + tile.left, frame_.row(y) + tile.right, underlay_.row(y) + tile.left);
        }
      } else {
        clear(underlay_, tile);
        drawStrokes(underlay_, tile, 0, first);
      }
      painted = 1;
    }
    for (int y = run.top; y < run.bottom; ++y) {
      std::copy(underlay_.row(y) + run.left, underlay_.row(y) + run.right, frame_.row(y) + run.left);
    }
  }
  drawStrokes(frame_, run, first, noted_.size());
}

bool SoftwareCanvas::paintUntil(std::chrono::steady_clock::time_point until) {
  // Asking the system costs a file read each time.
  static const unsigned cores = std::thread::hardware_concurrency();
  if (!unpainted_) return true;
  if (!painting_) {
    runs_ = changedRuns();
    keepUnderlay();
    keepResampled();
    findOnlyUnderlay();
    sortByTileRow();
    nextRun_ = 0;
    painting_ = true;
  }
  std::atomic<std::size_t> next = nextRun_;
  // Each thread paints a run at least, so that every call gets on.
  const auto work = [&] {
    for (std::size_t i = next++; i < runs_.size(); i = next++) {
      paint(runs_[i]);
      if (std::chrono::steady_clock::now() >= until) return;
    }
  };
  const std::size_t left = workOf(std::span(runs_).subspan(nextRun_));
  const auto threads = static_cast<unsigned>(std::min<std::size_t>({left / pixelsToAThread, cores, mostThreads}));
  painters_.run(threads, work);
  nextRun_ = std::min(next.load(), runs_.size());
  if (nextRun_ < runs_.size()) return false;
  painting_ = false;
  unpainted_ = false;
  painted_ = noted_;
  changed_ = joined(runs_);
  return true;
}

const Bitmap& SoftwareCanvas::frame() {
  paintUntil(std::chrono::steady_clock::time_point::max());
  return frame_;
}

}  // namespace platform
