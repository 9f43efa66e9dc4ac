#pragma once

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

#include "engine/geometry.h"

namespace platform {

/// 0xAARRGGBB, with the colour multiplied by the alpha so that filtering leaves no dark fringes.
using Pixel = std::uint32_t;

Pixel toPixel(engine::Colour colour);

/// Every channel times `weight` / 256, two channels to a multiplication.
inline Pixel weighted(Pixel pixel, unsigned weight) {
  constexpr Pixel alternate = 0x00ff00ff;
  return ((pixel & alternate) * weight >> 8 & alternate) | ((pixel >> 8 & alternate) * weight & ~alternate);
}

/// From `a` at weight 0 to `b` at 256.
inline Pixel mixed(Pixel a, Pixel b, unsigned weight) {
  constexpr Pixel alternate = 0x00ff00ff;
  const auto mix = [weight](Pixel x, Pixel y) { return (x & alternate) * (256 - weight) + (y & alternate) * weight; };
  return (mix(a, b) >> 8 & alternate) | (mix(a >> 8, b >> 8) & ~alternate);
}

inline Pixel over(Pixel front, Pixel back) { return front + weighted(back, 256 - (front >> 24)); }

struct Bitmap {
  Bitmap() = default;
  Bitmap(int columns, int rows, Pixel fill = 0)
      : width(columns), height(rows), pixels(static_cast<std::size_t>(columns) * rows, fill) {}

  bool empty() const { return pixels.empty(); }
  std::size_t bytes() const { return pixels.size() * sizeof(Pixel); }
  int pitch() const { return width * static_cast<int>(sizeof(Pixel)); }
  Pixel* row(int y) { return pixels.data() + static_cast<std::ptrdiff_t>(y) * width; }
  const Pixel* row(int y) const { return pixels.data() + static_cast<std::ptrdiff_t>(y) * width; }

  /// Filtered, at a point in 256ths of a pixel from the middle of the first one. The edges go on for ever.
  Pixel sample(int x, int y) const {
    return sampleWithin(std::clamp(x, 0, (width - 1) * 256), std::clamp(y, 0, (height - 1) * 256));
  }
  /// The same at a point that lies within the bitmap.
  [[gnu::always_inline]] Pixel sampleWithin(int x, int y) const {
    const unsigned across = x & 255;
    const unsigned down = y & 255;
    const Pixel* upper = row(y >> 8) + (x >> 8);
    const Pixel* lower = down == 0 ? upper : upper + width;
    const int next = across == 0 ? 0 : 1;
    if (upper[0] == upper[next] && upper[0] == lower[0] && upper[0] == lower[next]) return upper[0];
#ifdef __SSE2__
    // The same sums as `mixed`, a channel to each 16 bits, which none of them overflows.
    const __m128i zero = _mm_setzero_si128();
    const __m128i above =
        _mm_unpacklo_epi8(_mm_set_epi32(0, 0, static_cast<int>(upper[next]), static_cast<int>(upper[0])), zero);
    const __m128i below =
        _mm_unpacklo_epi8(_mm_set_epi32(0, 0, static_cast<int>(lower[next]), static_cast<int>(lower[0])), zero);
    const auto weights = [](unsigned weight) {
      const auto left = static_cast<short>(256 - weight);
      const auto right = static_cast<short>(weight);
      return _mm_set_epi16(right, right, right, right, left, left, left, left);
    };
    const __m128i acrossWeights = weights(across);
    const auto sideways = [&](__m128i pair) {
      const __m128i weighted = _mm_mullo_epi16(pair, acrossWeights);
      return _mm_srli_epi16(_mm_add_epi16(weighted, _mm_srli_si128(weighted, 8)), 8);
    };
    const __m128i column = _mm_mullo_epi16(_mm_unpacklo_epi64(sideways(above), sideways(below)), weights(down));
    const __m128i mix = _mm_srli_epi16(_mm_add_epi16(column, _mm_srli_si128(column, 8)), 8);
    return static_cast<Pixel>(_mm_cvtsi128_si32(_mm_packus_epi16(mix, zero)));
#else
    return mixed(mixed(upper[0], upper[next], across), mixed(lower[0], lower[next], across), down);
#endif
  }

  int width = 0;
  int height = 0;
  std::vector<Pixel> pixels;
};

Bitmap halved(const Bitmap& bitmap);

/// Empty when the file cannot be read.
Bitmap loadPng(const std::string& path);
/// Without its alpha. Throws when the file cannot be written.
void savePng(const Bitmap& bitmap, const std::string& path);

}  // namespace platform
