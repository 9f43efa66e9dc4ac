#include "platform/software_canvas.h"

#include <atomic>
#include <cmath>
#include <thread>

namespace platform {

using engine::Vec2;

namespace {

// Just off a pixel's middle, so that patches which meet exactly there neither overlap nor leave a gap.
constexpr float probe = 0.5013F;

constexpr int bandHeight = 16;
constexpr int pixelsToAThread = 100'000;
constexpr unsigned mostThreads = 4;
constexpr std::size_t mostResampled = 4;

struct BitmapTexture : Texture {
  explicit BitmapTexture(Bitmap source) : bitmap(std::make_shared<Bitmap>(std::move(source))) {}
  std::shared_ptr<const Bitmap> bitmap;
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

/// Calls `put(target, sample)` along the span. `at` and `step` are in the source's pixels.
template <class Put>
void sampleSpan(std::span<Pixel> span, const Bitmap& source, Vec2 at, Vec2 step, const Put& put) {
  const auto fixed = [](float value) { return static_cast<std::int64_t>(value * (1 << 24)); };
  const std::int64_t stepX = fixed(step.x);
  const std::int64_t stepY = fixed(step.y);
  std::int64_t x = fixed(at.x - 0.5F);
  std::int64_t y = fixed(at.y - 0.5F);
  for (Pixel& target : span) {
    put(target, source.sample(static_cast<int>(x >> 16), static_cast<int>(y >> 16)));
    x += stepX;
    y += stepY;
  }
}

/// Tints the sample and lays it on the target.
struct Blender {
  explicit Blender(const Patch& patch) : tint(patch.tint), additive(patch.blend == engine::Blend::additive) {}

  void operator()(Pixel& target, Pixel pixel) const {
    if (pixel == 0) return;
    if (tint != ~Pixel{}) pixel = pixel == ~Pixel{} ? tint : multiplied(pixel, tint);
    target = additive ? added(pixel, target) : over(pixel, target);
  }

  Pixel tint;
  bool additive;
};

void clear(Bitmap& bitmap, const PixelBox& box) {
  for (int y = box.top; y < box.bottom; ++y) {
    std::fill(bitmap.row(y) + box.left, bitmap.row(y) + box.right, toPixel(engine::rgb(0)));
  }
}

/// Calls `put(target, sample)` for the pixels within `clip` that the patch covers. `at(x, y)` gives the target pixel.
template <class At, class Put>
void samplePatch(const PixelBox& clip, const Patch& patch, const Bitmap& source, const At& at, const Put& put) {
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

  for (int y = clip.top; y < clip.bottom; ++y) {
    const Vec2 start = perColumn * (probe - place.origin.x) + perRow * (static_cast<float>(y) + probe - place.origin.y);
    auto first = static_cast<float>(clip.left);
    auto last = static_cast<float>(clip.right);
    keepInside(start.x, perColumn.x, first, last);
    keepInside(start.y, perColumn.y, first, last);
    if (!(first < last)) continue;
    first = std::ceil(first);
    const std::span span(at(static_cast<int>(first), y), static_cast<std::size_t>(std::ceil(last) - first));
    sampleSpan(span, source, toSource.apply(start + perColumn * first), step, put);
  }
}

void drawPatch(Bitmap& frame, const PixelBox& clip, const Patch& patch, const Bitmap& source) {
  samplePatch(clip, patch, source, [&frame](int x, int y) { return frame.row(y) + x; }, Blender(patch));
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
  noted_.clear();
  if (width == frame_.width && height == frame_.height) return;
  frame_ = Bitmap(width, height, toPixel(engine::rgb(0)));
  painted_.clear();
  underlay_ = {};
  underlayStrokes_ = 0;
}

void SoftwareCanvas::draw(const Patch& patch) {
  const float area = patch.placement.determinant();
  if (!std::isfinite(area) || std::abs(area) < 0.01F) return;
  noted_.push_back({patch, static_cast<const BitmapTexture*>(patch.texture)->bitmap});
  noted_.back().patch.clip = coveredBy(patch, frame_);
}

std::vector<PixelBox> SoftwareCanvas::changedBands() const {
  std::vector<PixelBox> bands;
  for (int top = 0; top < frame_.height; top += bandHeight) {
    bands.push_back({frame_.width, top, 0, std::min(top + bandHeight, frame_.height)});
  }
  const auto mark = [&bands](const Stroke& stroke) {
    const PixelBox& box = stroke.patch.clip;
    for (int i = box.top / bandHeight; !isEmpty(box) && i * bandHeight < box.bottom; ++i) {
      bands[i].left = std::min(bands[i].left, box.left);
      bands[i].right = std::max(bands[i].right, box.right);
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
  std::erase_if(bands, isEmpty);
  return bands;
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
    underlayBands_.assign((frame_.height + bandHeight - 1) / bandHeight, 0);
  }
  lastSharedStrokes_ = shared;
}

void SoftwareCanvas::keepResampled() {
  std::vector<Resampled> kept;
  for (std::size_t i = 0; i < std::min(noted_.size(), painted_.size()) && kept.size() < mostResampled; ++i) {
    const Stroke& stroke = noted_[i];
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
      const PixelBox& box = stroke.patch.clip;
      entry.samples = Bitmap(box.right - box.left, box.bottom - box.top);
      samplePatch(
          box, stroke.patch, *stroke.source,
          [&entry, &box](int x, int y) { return entry.samples.row(y - box.top) + (x - box.left); },
          [](Pixel& target, Pixel pixel) { target = pixel; });
    }
    entry.index = i;
    entry.stroke = stroke;
  }
  resampled_ = std::move(kept);
}

void SoftwareCanvas::drawStrokes(Bitmap& target, PixelBox band, std::size_t first, std::size_t last) const {
  for (std::size_t i = first; i < last; ++i) {
    const auto& [patch, source] = noted_[i];
    const PixelBox clip = common(band, patch.clip);
    if (isEmpty(clip)) continue;
    const auto resampled = std::ranges::find(resampled_, i, &Resampled::index);
    if (resampled == resampled_.end()) {
      drawPatch(target, clip, patch, *source);
      continue;
    }
    const Blender blend(patch);
    for (int y = clip.top; y < clip.bottom; ++y) {
      const Pixel* samples = resampled->samples.row(y - patch.clip.top) + (clip.left - patch.clip.left);
      Pixel* row = target.row(y);
      for (int x = clip.left; x < clip.right; ++x) blend(row[x], *samples++);
    }
  }
}

void SoftwareCanvas::paint(PixelBox band) {
  const std::size_t first = underlayStrokes_;
  if (first > 0 && underlayBands_[band.top / bandHeight] == 0) {
    const PixelBox across{0, band.top, frame_.width, band.bottom};
    clear(underlay_, across);
    drawStrokes(underlay_, across, 0, first);
    underlayBands_[band.top / bandHeight] = 1;
  }
  if (first > 0) {
    for (int y = band.top; y < band.bottom; ++y) {
      std::copy(underlay_.row(y) + band.left, underlay_.row(y) + band.right, frame_.row(y) + band.left);
    }
  } else {
    clear(frame_, band);
  }
  drawStrokes(frame_, band, first, noted_.size());
}

const Bitmap& SoftwareCanvas::frame() {
  // Asking the system costs a file read each time.
  static const unsigned cores = std::thread::hardware_concurrency();
  changed_ = changedBands();
  keepUnderlay();
  keepResampled();
  const std::vector<PixelBox>& bands = changed_;
  std::atomic<std::size_t> next = 0;
  const auto work = [&] {
    for (std::size_t i = next++; i < bands.size(); i = next++) paint(bands[i]);
  };
  unsigned pixels = 0;
  for (const PixelBox& band : bands) pixels += (band.right - band.left) * bandHeight;
  const unsigned threads = std::min({pixels / pixelsToAThread, cores, mostThreads});
  std::vector<std::jthread> others;
  while (others.size() + 1 < threads) others.emplace_back(work);
  work();
  others.clear();
  painted_ = noted_;
  return frame_;
}

}  // namespace platform
