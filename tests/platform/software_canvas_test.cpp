#include "platform/software_canvas.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/random.h"

namespace platform {
namespace {

using engine::Transform;
using engine::Vec2;

constexpr int width = 400;
constexpr int height = 300;

/// Each pixel of the patch filtered and laid on the frame one by one, as the canvas did before it had ways round it.
class PlainPainter {
 public:
  static Pixel sample(const Bitmap& source, int x, int y) {
    x = std::clamp(x, 0, (source.width - 1) * 256);
    y = std::clamp(y, 0, (source.height - 1) * 256);
    const unsigned across = x & 255;
    const unsigned down = y & 255;
    const Pixel* upper = source.row(y >> 8) + (x >> 8);
    const Pixel* lower = down == 0 ? upper : upper + source.width;
    const int next = across == 0 ? 0 : 1;
    return mixed(mixed(upper[0], upper[next], across), mixed(lower[0], lower[next], across), down);
  }

  static Pixel blend(Pixel target, Pixel pixel, const Patch& patch) {
    if (pixel == 0) return target;
    const auto perChannel = [](Pixel a, Pixel b, auto combine) {
      Pixel result = 0;
      for (int shift = 0; shift < 32; shift += 8) result |= combine(a >> shift & 255, b >> shift & 255) << shift;
      return result;
    };
    if (patch.tint != ~Pixel{})
      pixel = perChannel(pixel, patch.tint, [](Pixel x, Pixel y) { return x * (y + 1) >> 8; });
    if (patch.blend == engine::Blend::additive) {
      return perChannel(pixel, target, [](Pixel x, Pixel y) { return std::min(x + y, 255U); });
    }
    return over(pixel, target);
  }

  static void paint(Bitmap& frame, const Patch& patch, const Bitmap& source) {
    const Transform& place = patch.placement;
    const float area = place.determinant();
    const PixelBox clip{std::max(patch.clip.left, 0), std::max(patch.clip.top, 0), std::min(patch.clip.right, width),
                        std::min(patch.clip.bottom, height)};
    const Vec2 corner{patch.from.x * static_cast<float>(source.width),
                      patch.from.y * static_cast<float>(source.height)};
    const Vec2 extent =
        Vec2{patch.to.x * static_cast<float>(source.width), patch.to.y * static_cast<float>(source.height)} - corner;
    const Transform toSource{{extent.x, 0}, {0, extent.y}, corner};
    const Vec2 perColumn = Vec2{place.yAxis.y, -place.xAxis.y} * (1 / area);
    const Vec2 perRow = Vec2{-place.yAxis.x, place.xAxis.x} * (1 / area);
    const auto fixed = [](float value) { return static_cast<std::int64_t>(value * (1 << 24)); };
    const std::int64_t stepX = fixed(perColumn.x * extent.x);
    const std::int64_t stepY = fixed(perColumn.y * extent.y);
    const auto keepInside = [](float start, float slope, float& first, float& last) {
      if (slope == 0) {
        if (start < 0 || start >= 1) last = first;
        return;
      }
      first = std::max(first, std::min(-start / slope, (1 - start) / slope));
      last = std::min(last, std::max(-start / slope, (1 - start) / slope));
    };
    constexpr float probe = 0.5013F;
    for (int y = clip.top; y < clip.bottom; ++y) {
      const Vec2 start =
          perColumn * (probe - place.origin.x) + perRow * (static_cast<float>(y) + probe - place.origin.y);
      auto first = static_cast<float>(clip.left);
      auto last = static_cast<float>(clip.right);
      keepInside(start.x, perColumn.x, first, last);
      keepInside(start.y, perColumn.y, first, last);
      if (!(first < last)) continue;
      first = std::ceil(first);
      const Vec2 at = toSource.apply(start + perColumn * first);
      std::int64_t sx = fixed(at.x - 0.5F);
      std::int64_t sy = fixed(at.y - 0.5F);
      for (int x = static_cast<int>(first); x < static_cast<int>(std::ceil(last)); ++x) {
        Pixel& target = frame.row(y)[x];
        target = blend(target, sample(source, static_cast<int>(sx >> 16), static_cast<int>(sy >> 16)), patch);
        sx += stepX;
        sy += stepY;
      }
    }
  }
};

struct Picture {
  std::shared_ptr<Bitmap> bitmap;
  std::unique_ptr<Texture> texture;
};

/// Opaque, clear and see-through pixels, premultiplied, in patches as pictures have them.
Picture anyPicture(engine::Random& dice, SoftwareCanvas& canvas, int columns, int rows) {
  Bitmap bitmap(columns, rows);
  for (int y = 0; y < rows; ++y) {
    for (int x = 0; x < columns; ++x) {
      const int kind = (x / 3 + y / 2 + dice.range(0, 2)) % 3;
      const Pixel alpha = kind == 0 ? 255 : kind == 1 ? 0 : static_cast<Pixel>(dice.range(1, 255));
      const auto channel = [&] { return static_cast<Pixel>(dice.range(0, static_cast<int>(alpha) + 1)); };
      bitmap.row(y)[x] = alpha << 24 | channel() << 16 | channel() << 8 | channel();
    }
  }
  auto kept = std::make_shared<Bitmap>(bitmap);
  return {kept, canvas.upload(std::move(bitmap))};
}

/// Pixel on pixel, on a half pixel, stretched, turned, mirrored, a part only, tinted, added, clipped, over an edge.
Patch anyPatch(engine::Random& dice, const Picture& picture) {
  const auto columns = static_cast<float>(picture.bitmap->width);
  const auto rows = static_cast<float>(picture.bitmap->height);
  Patch patch{.texture = picture.texture.get(), .clip = {-50, -50, width + 50, height + 50}};
  if (dice.oneIn(4)) {
    patch.from = {0.25F, 0.5F};
    patch.to = {0.75F, 1};
  }
  const Vec2 size{columns * (patch.to.x - patch.from.x), rows * (patch.to.y - patch.from.y)};
  const Vec2 origin{static_cast<float>(dice.range(-40, width)), static_cast<float>(dice.range(-40, height))};
  switch (dice.range(0, 5)) {
    case 0: patch.placement = {{size.x, 0}, {0, size.y}, origin}; break;
    case 1: patch.placement = {{size.x, 0}, {0, size.y}, origin + Vec2{0.5F, 0.25F}}; break;
    case 2: patch.placement = {{size.x * 1.7F, 0}, {0, size.y * 0.6F}, origin}; break;
    case 3: {
      const float turn = dice.between(-3, 3);
      patch.placement = {Vec2{std::cos(turn), std::sin(turn)} * size.x, Vec2{-std::sin(turn), std::cos(turn)} * size.y,
                         origin};
      break;
    }
    default: patch.placement = {{-size.x, 0}, {0, size.y}, origin}; break;
  }
  if (dice.oneIn(3)) patch.tint = dice.oneIn(2) ? 0x80808080 : 0xffc06020;
  if (dice.oneIn(5)) patch.blend = engine::Blend::additive;
  if (dice.oneIn(4)) patch.clip = {dice.range(0, width / 2), dice.range(0, height / 2), width - 30, height - 20};
  return patch;
}

TEST(SoftwareCanvas, PaintsAsPlainFilteringDoesWholeOrInPartsFromFrameToFrame) {
  engine::Random dice;
  SoftwareCanvas kept;
  std::vector<Picture> pictures;
  for (const auto& [columns, rows] : {std::pair{1, 1}, {7, 5}, {64, 40}, {150, 90}, {500, 360}}) {
    pictures.push_back(anyPicture(dice, kept, columns, rows));
  }
  // A backdrop that stays, then what a board has, then what moves on top: a panel that grows, and specks.
  std::vector<Patch> patches;
  patches.push_back({.texture = pictures.back().texture.get(),
                     .placement = {{500, 0}, {0, 360}, {-30, -20}},
                     .clip = {0, 0, width, height}});
  for (int i = 0; i < 30; ++i) patches.push_back(anyPatch(dice, pictures[dice.below(std::ssize(pictures) - 1)]));
  const std::size_t board = patches.size();
  for (int frame = 0; frame < 40; ++frame) {
    patches.resize(board);
    // Now and then something on the board changes under all the rest.
    if (frame % 13 == 12) patches[dice.range(1, static_cast<int>(board))] = anyPatch(dice, pictures[2]);
    if (frame >= 10 && frame < 30) {
      const float grown = 0.6F + 0.02F * static_cast<float>(frame);
      Patch panel{.texture = pictures[3].texture.get(),
                  .placement = {{300 * grown, 0}, {0, 200 * grown}, {50, 40}},
                  .tint = 0xf0f0f0f0,
                  .clip = {0, 0, width, height}};
      if (frame >= 20) panel.placement = {{150, 0}, {0, 90}, {120, 100}};  // at rest, pixel on pixel
      patches.push_back(panel);
    }
    for (int speck = 0; speck < 12; ++speck) {
      Patch patch = anyPatch(dice, pictures[1]);
      patch.placement.origin = {static_cast<float>((speck * 37 + frame * 11) % width),
                                static_cast<float>((speck * 53 + frame * 7) % height)};
      patches.push_back(patch);
    }

    const auto paintOn = [&](SoftwareCanvas& canvas) -> const Bitmap& {
      canvas.begin(width, height);
      for (const Patch& patch : patches) canvas.draw(patch);
      return canvas.frame();
    };
    Bitmap plain(width, height, toPixel(engine::rgb(0)));
    for (const Patch& patch : patches) {
      const auto source = std::ranges::find(pictures, patch.texture, [](const Picture& p) { return p.texture.get(); });
      PlainPainter::paint(plain, patch, *source->bitmap);
    }
    SoftwareCanvas fresh;
    ASSERT_TRUE(paintOn(fresh).pixels == plain.pixels) << "painted whole, frame " << frame;
    ASSERT_TRUE(paintOn(kept).pixels == plain.pixels) << "painted in parts, frame " << frame;
  }
}

}  // namespace
}  // namespace platform
