#include "platform/software_canvas.h"

#include <cmath>

namespace platform {

using engine::Vec2;

namespace {

// Just off a pixel's middle, so that patches which meet exactly there neither overlap nor leave a gap.
constexpr float probe = 0.5013F;

struct BitmapTexture : Texture {
  explicit BitmapTexture(Bitmap source) : bitmap(std::move(source)) {}
  Bitmap bitmap;
};

template <class Combine>
Pixel perChannel(Pixel a, Pixel b, const Combine& combine) {
  Pixel result = 0;
  for (int shift = 0; shift < 32; shift += 8) result |= combine(a >> shift & 255, b >> shift & 255) << shift;
  return result;
}

Pixel multiplied(Pixel a, Pixel b) {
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

/// `at` and `step` are in the source's pixels.
void drawSpan(std::span<Pixel> span, const Bitmap& source, Vec2 at, Vec2 step, const Patch& patch) {
  const auto fixed = [](float value) { return static_cast<std::int64_t>(value * (1 << 24)); };
  const std::int64_t stepX = fixed(step.x);
  const std::int64_t stepY = fixed(step.y);
  std::int64_t x = fixed(at.x - 0.5F);
  std::int64_t y = fixed(at.y - 0.5F);
  const Pixel tint = patch.tint;
  const bool additive = patch.blend == engine::Blend::additive;
  for (Pixel& target : span) {
    Pixel pixel = source.sample(static_cast<int>(x >> 16), static_cast<int>(y >> 16));
    x += stepX;
    y += stepY;
    if (pixel == 0) continue;
    if (tint != ~Pixel{}) pixel = pixel == ~Pixel{} ? tint : multiplied(pixel, tint);
    target = additive ? added(pixel, target) : over(pixel, target);
  }
}

}  // namespace

std::unique_ptr<Texture> SoftwareCanvas::upload(Bitmap bitmap) {
  return std::make_unique<BitmapTexture>(std::move(bitmap));
}

void SoftwareCanvas::begin(int width, int height) {
  frame_.width = width;
  frame_.height = height;
  frame_.pixels.assign(static_cast<std::size_t>(width) * height, toPixel(engine::rgb(0)));
}

void SoftwareCanvas::draw(const Patch& patch) {
  const engine::Transform& place = patch.placement;
  const float area = place.determinant();
  if (!std::isfinite(area) || std::abs(area) < 0.01F) return;
  const Bitmap& source = static_cast<const BitmapTexture*>(patch.texture)->bitmap;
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

  for (int y = std::max(patch.clip.top, 0); y < std::min(patch.clip.bottom, frame_.height); ++y) {
    const Vec2 start = perColumn * (probe - place.origin.x) + perRow * (static_cast<float>(y) + probe - place.origin.y);
    auto first = static_cast<float>(std::max(patch.clip.left, 0));
    auto last = static_cast<float>(std::min(patch.clip.right, frame_.width));
    keepInside(start.x, perColumn.x, first, last);
    keepInside(start.y, perColumn.y, first, last);
    if (!(first < last)) continue;
    first = std::ceil(first);
    const std::span span(frame_.row(y) + static_cast<int>(first), static_cast<std::size_t>(std::ceil(last) - first));
    drawSpan(span, source, toSource.apply(start + perColumn * first), step, patch);
  }
}

}  // namespace platform
