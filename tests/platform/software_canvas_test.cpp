/*
 * Holds the canvas to a simple painter, pixel for pixel, over scenes put together at random. The
 * same patches go to a fresh canvas, which paints them whole, and to one kept from frame to frame,
 * which may repaint only what changed; both must equal the plain result exactly. Each picture
 * therefore exists twice, as a texture for the canvas and as a bitmap for the plain painter. The
 * shorter tests look at clipped fades and at what an opaque backdrop hides.
 */
#include "platform/software_canvas.h"

#include <gtest/gtest.h>

#include <chrono>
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
  // Mixes the four pixels around a place given in 256ths of a pixel, counted from the middle of
  // the first one. For x = 640 the column is 2 and `across` is 128, halfway to column 3. Places
  // outside the bitmap take the nearest edge pixel.
  static Pixel sample(const Bitmap& source, int x, int y) {
    x = std::clamp(x, 0, (source.width - 1) * 256);
    y = std::clamp(y, 0, (source.height - 1) * 256);
    const unsigned across = x & 255;
    const unsigned down = y & 255;
    const Pixel* upper = source.row(y >> 8) + (x >> 8);
    // With no fraction the neighbour is the pixel itself. This keeps reads inside the bitmap: in a
    // row of 5 pixels x is at most 1024, which is column 4 with fraction 0, so column 5 is not
    // touched.
    const Pixel* lower = down == 0 ? upper : upper + source.width;
    const int next = across == 0 ? 0 : 1;
    // First across, then down. Each mix rounds, so another order could differ in the last bit, and
    // the comparisons are exact.
    return mixed(mixed(upper[0], upper[next], across), mixed(lower[0], lower[next], across), down);
  }

  static Pixel blend(Pixel target, Pixel pixel, const Patch& patch) {
    // Pixels are premultiplied, so one that is all zero adds nothing in either blend mode.
    if (pixel == 0) return target;
    const auto perChannel = [](Pixel a, Pixel b, auto combine) {
      Pixel result = 0;
      for (int shift = 0; shift < 32; shift += 8) result |= combine(a >> shift & 255, b >> shift & 255) << shift;
      return result;
    };
    // A tint of all ones leaves the pixel as it is. Otherwise each channel is scaled by (tint + 1)
    // / 256: 200 under a tint of 0x80 becomes 200 * 129 >> 8 = 100.
    if (patch.tint != ~Pixel{})
      pixel = perChannel(pixel, patch.tint, [](Pixel x, Pixel y) { return x * (y + 1) >> 8; });
    if (patch.blend == engine::Blend::additive) {
      // Channels stop at 255 instead of carrying into the next one: 200 + 100 gives 255.
      return perChannel(pixel, target, [](Pixel x, Pixel y) { return std::min(x + y, 255U); });
    }
    return over(pixel, target);
  }

  // Goes backwards from the frame to the source. For each row it finds the columns whose middles
  // fall inside the patch, turns the first one into a place in the source, and from there steps
  // along in fixed point.
  static void paint(Bitmap& frame, const Patch& patch, const Bitmap& source) {
    const Transform& place = patch.placement;
    const float area = place.determinant();
    // A patch's clip may reach beyond the frame, as the random ones do, so it is cut to the frame
    // before rows are addressed.
    const PixelBox clip{std::max(patch.clip.left, 0), std::max(patch.clip.top, 0), std::min(patch.clip.right, width),
                        std::min(patch.clip.bottom, height)};
    const Vec2 corner{patch.from.x * static_cast<float>(source.width),
                      patch.from.y * static_cast<float>(source.height)};
    const Vec2 extent =
        Vec2{patch.to.x * static_cast<float>(source.width), patch.to.y * static_cast<float>(source.height)} - corner;
    const Transform toSource{{extent.x, 0}, {0, extent.y}, corner};
    // These two are the inverse of the placement, so its area must not be zero. For an upright
    // patch 100 wide and 50 high the area is 5000: one column moves 0.01 across the patch, and one
    // row 0.02 down it. A mirrored patch has a negative area, which turns the sign of the step.
    const Vec2 perColumn = Vec2{place.yAxis.y, -place.xAxis.y} * (1 / area);
    const Vec2 perRow = Vec2{-place.yAxis.x, place.xAxis.x} * (1 / area);
    // 24 bits of fraction need the 64-bit type: column 500 is already about 8.4 billion. The shift
    // by 16 further down leaves the 8 bits that `sample` expects.
    const auto fixed = [](float value) { return static_cast<std::int64_t>(value * (1 << 24)); };
    const std::int64_t stepX = fixed(perColumn.x * extent.x);
    const std::int64_t stepY = fixed(perColumn.y * extent.y);
    // Narrows the columns to those where start + slope * column lies between 0 and 1. With start
    // -0.1 and slope 0.01 these are columns 10 to 110. A falling slope reaches 1 first, hence the
    // smaller and the larger of the two crossings.
    const auto keepInside = [](float start, float slope, float& first, float& last) {
      if (slope == 0) {
        // Without a slope the whole row is either in or out, and out is marked by an empty range.
        if (start < 0 || start >= 1) last = first;
        return;
      }
      first = std::max(first, std::min(-start / slope, (1 - start) / slope));
      last = std::min(last, std::max(-start / slope, (1 - start) / slope));
    };
    // Slightly past the pixel's middle, so that rounding does not decide for an edge that lies
    // right on it. Pixel on pixel this changes no colour: 2.0013 in 256ths is 512.3, which is cut
    // to 512, exactly column 2.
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
      // Source pixels have their middles at halves, while `sample` counts from the middle of the
      // first, so 2.5 here stands for pixel 2.
      std::int64_t sx = fixed(at.x - 0.5F);
      std::int64_t sy = fixed(at.y - 0.5F);
      // Both ends are rounded up and the last is left out: from 10.2 to 110.3 the columns 11 to
      // 110 are painted.
      for (int x = static_cast<int>(first); x < static_cast<int>(std::ceil(last)); ++x) {
        Pixel& target = frame.row(y)[x];
        target = blend(target, sample(source, static_cast<int>(sx >> 16), static_cast<int>(sy >> 16)), patch);
        // The step is added up rather than worked out anew for each column, so its rounding builds
        // up along the row; a different way of stepping could give other last bits.
        sx += stepX;
        sy += stepY;
      }
    }
  }
};

// The same pixels twice: the bitmap is what the plain painter reads, the texture what the canvas
// draws.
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
      // The bound depends on alpha because a premultiplied channel may not exceed it.
      const auto channel = [&] { return static_cast<Pixel>(dice.range(0, static_cast<int>(alpha) + 1)); };
      bitmap.row(y)[x] = alpha << 24 | channel() << 16 | channel() << 8 | channel();
    }
  }
  // Copied before the upload, which moves the bitmap away.
  auto kept = std::make_shared<Bitmap>(bitmap);
  return {kept, canvas.upload(std::move(bitmap))};
}

/// Pixel on pixel, on a half pixel, stretched, turned, mirrored, a part only, tinted, added, clipped, over an edge.
Patch anyPatch(engine::Random& dice, const Picture& picture) {
  const auto columns = static_cast<float>(picture.bitmap->width);
  const auto rows = static_cast<float>(picture.bitmap->height);
  // The clip reaches 50 pixels past the frame on each side, so the canvas itself has to stop at
  // the edge.
  Patch patch{.texture = picture.texture.get(), .clip = {-50, -50, width + 50, height + 50}};
  if (dice.oneIn(4)) {
    patch.from = {0.25F, 0.5F};
    patch.to = {0.75F, 1};
  }
  // The size of the chosen part, not of the whole picture, so that the first case stays pixel on
  // pixel: the part of a 64 by 40 picture is 32 by 20.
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
    // The x axis points left, so the patch lies to the left of its origin.
    default: patch.placement = {{-size.x, 0}, {0, size.y}, origin}; break;
  }
  if (dice.oneIn(3)) patch.tint = dice.oneIn(2) ? 0x80808080 : 0xffc06020;
  if (dice.oneIn(5)) patch.blend = engine::Blend::additive;
  if (dice.oneIn(4)) patch.clip = {dice.range(0, width / 2), dice.range(0, height / 2), width - 30, height - 20};
  return patch;
}

Picture opaquePicture(engine::Random& dice, SoftwareCanvas& canvas, int columns, int rows) {
  Bitmap bitmap(columns, rows);
  for (Pixel& pixel : bitmap.pixels) pixel = 0xff000000U | static_cast<Pixel>(dice.range(0, 1 << 24));
  auto kept = std::make_shared<Bitmap>(bitmap);
  return {kept, canvas.upload(std::move(bitmap))};
}

/// Upright and opaque: pixel on pixel, off by a fraction, stretched, mirrored, tinted, clipped, or over the whole
/// frame, where it hides all that lies under it; or see-through.
Patch anyCover(engine::Random& dice, const Picture& picture) {
  const Vec2 origin{dice.between(-20, 120), dice.between(-20, 90)};
  Patch cover{.texture = picture.texture.get(), .clip = {-50, -50, width + 50, height + 50}};
  switch (dice.range(0, 4)) {
    case 0: cover.placement = {{260, 0}, {0, 180}, {std::round(origin.x), std::round(origin.y)}}; break;
    case 1: cover.placement = {{260.4F, 0}, {0, 179.7F}, origin}; break;
    // Both axes are negative and the origin is moved by the size, so the cover fills the same area
    // as an upright one but is mirrored both ways.
    case 2: cover.placement = {{-300, 0}, {0, -200}, origin + Vec2{300, 200}}; break;
    // Reaches a quarter of a pixel past the frame on each side, so the middle of each of its
    // pixels is covered.
    default: cover.placement = {{width + 0.5F, 0}, {0, height + 0.5F}, {-0.25F, -0.25F}}; break;
  }
  if (dice.oneIn(3)) cover.tint = 0xff80c0ff;
  if (dice.oneIn(4)) cover.clip = {dice.range(0, 60), dice.range(0, 60), width - 40, height - 30};
  // Comes last, so it replaces an opaque tint chosen above and makes the cover slightly
  // see-through.
  if (dice.oneIn(6)) cover.tint = 0xf0f0f0f0;
  return cover;
}

TEST(SoftwareCanvas, PaintsAsPlainFilteringDoesWholeOrInPartsFromFrameToFrame) {
  engine::Random dice;
  SoftwareCanvas kept;
  std::vector<Picture> pictures;
  for (const auto& [columns, rows] : {std::pair{1, 1}, {7, 5}, {64, 40}, {150, 90}, {500, 360}}) {
    pictures.push_back(anyPicture(dice, kept, columns, rows));
  }
  // Kept out of the list, so the search by texture further down does not find it and falls back to
  // its bitmap.
  const Picture opaque = opaquePicture(dice, kept, 130, 90);
  pictures.push_back(opaquePicture(dice, kept, 1, 1));
  // A backdrop that stays, then what a board has, then what moves on top: a panel that grows, and specks.
  std::vector<Patch> patches;
  // Picture 4 at its own size, from -30 to 470 and from -20 to 340, covers the whole frame of 400
  // by 300. The board's patches are drawn from pictures 0 to 3.
  patches.push_back({.texture = pictures[4].texture.get(),
                     .placement = {{500, 0}, {0, 360}, {-30, -20}},
                     .clip = {0, 0, width, height}});
  for (int i = 0; i < 30; ++i) patches.push_back(anyPatch(dice, pictures[dice.below(4)]));
  const std::size_t board = patches.size();
  for (int frame = 0; frame < 40; ++frame) {
    // Drops what the last frame laid on top, while the board below stays the same patches and
    // gives the kept canvas something to reuse.
    patches.resize(board);
    // Now and then something on the board changes under all the rest.
    if (frame % 13 == 12) patches[dice.range(1, static_cast<int>(board))] = anyPatch(dice, pictures[2]);
    if (frame >= 10 && frame < 30) {
      // Grows from 0.8 at frame 10 to 0.98 at frame 19, so the panel widens from 240 to 294
      // pixels.
      const float grown = 0.6F + 0.02F * static_cast<float>(frame);
      Patch panel{.texture = pictures[3].texture.get(),
                  .placement = {{300 * grown, 0}, {0, 200 * grown}, {50, 40}},
                  .tint = 0xf0f0f0f0,
                  .clip = {0, 0, width, height}};
      if (frame >= 20) panel.placement = {{150, 0}, {0, 90}, {120, 100}};  // at rest, pixel on pixel
      // Then it fades, as a panel that goes, turned a little: its corners leave some of what it covers bare.
      if (frame >= 24) {
        panel.placement = {{148, 26}, {-16, 89}, {120, 100}};
        // The multiplication copies one byte into all four channels, as a premultiplied fade
        // needs: 0xf0 at frame 24 goes down to 0x78 at frame 29, giving 0x78787878.
        panel.tint = (0xf0 - (0x18 * static_cast<std::uint32_t>(frame - 24))) * 0x01010101U;
      }
      patches.push_back(panel);
    }
    // A backdrop over much of the board or all of it, or a flat one: what is under them changes.
    if (frame >= 26) {
      const Patch cover = anyCover(dice, frame % 2 == 0 ? opaque : pictures.back());
      patches.push_back(cover);
      patches.push_back(anyPatch(dice, pictures[dice.below(4)]));
    }
    for (int speck = 0; speck < 12; ++speck) {
      Patch patch = anyPatch(dice, pictures[1]);
      // The specks move 11 pixels right and 7 down with each frame and come in again at the other
      // side: speck 2 at frame 30 stands at (74 + 330) % 400 = 4.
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
      PlainPainter::paint(plain, patch, source != pictures.end() ? *source->bitmap : *opaque.bitmap);
    }
    SoftwareCanvas fresh;
    // The fresh canvas is checked first, so a failure here lies in the painting itself, and one
    // further down in what was carried over between frames.
    ASSERT_TRUE(paintOn(fresh).pixels == plain.pixels) << "painted whole, frame " << frame;
    if (frame % 3 == 1) {
      // A share at a time, as a window paints a new scene's first frame behind the last one.
      kept.begin(width, height);
      for (const Patch& patch : patches) kept.draw(patch);
      // The deadline has come by the time it is looked at, so a call may stop early, and the loop
      // ends only because each call still gets something done.
      while (!kept.paintUntil(std::chrono::steady_clock::now())) {
      }
      const std::vector<PixelBox> changed = kept.changed();
      ASSERT_TRUE(kept.frame().pixels == plain.pixels) << "painted a share at a time, frame " << frame;
      // Asking for a finished frame again must neither paint anew nor lose the list of what
      // changed.
      ASSERT_TRUE(kept.changed() == changed) << "asked for again, frame " << frame;
    } else {
      ASSERT_TRUE(paintOn(kept).pixels == plain.pixels) << "painted in parts, frame " << frame;
    }
  }
}

TEST(SoftwareCanvas, AFadeThatLiesOutsideItsClipPaintsNothing) {
  engine::Random dice;
  SoftwareCanvas canvas;
  const Picture picture = anyPicture(dice, canvas, 64, 40);
  const Bitmap plain(width, height, toPixel(engine::rgb(0)));
  // Below the stroke, and to its right.
  for (const PixelBox clip : {PixelBox{0, 260, width, 280}, PixelBox{360, 0, width, height}}) {
    for (int frame = 0; frame < 4; ++frame) {
      canvas.begin(width, height);
      canvas.draw({.texture = picture.texture.get(),
                   .placement = {{300, 0}, {0, 200}, {50, 40}},
                   .tint = (0xf0 - (0x20 * static_cast<std::uint32_t>(frame))) * 0x01010101U,
                   .clip = clip});
      ASSERT_TRUE(canvas.frame().pixels == plain.pixels) << "frame " << frame;
    }
  }
}

TEST(SoftwareCanvas, PaintsNothingOfWhatAnOpaqueBackdropHides) {
  engine::Random dice;
  SoftwareCanvas canvas;
  const Picture backdrop = opaquePicture(dice, canvas, 80, 45);
  const Picture speck = anyPicture(dice, canvas, 20, 20);
  const Picture glass = anyPicture(dice, canvas, 80, 45);
  for (const bool seeThrough : {false, true}) {
    Patch cover{.texture = (seeThrough ? glass : backdrop).texture.get(),
                .placement = {{width, 0}, {0, height}, {0, 0}},
                .clip = {0, 0, width, height}};
    std::vector<PixelBox> changed;
    for (int frame = 0; frame < 3; ++frame) {
      const Patch under{.texture = speck.texture.get(),
                        .placement = {{20, 0}, {0, 20}, {50.0F + 30 * static_cast<float>(frame), 60}},
                        .clip = {0, 0, width, height}};
      canvas.begin(width, height);
      canvas.draw(under);
      canvas.draw(cover);
      canvas.frame();
      // Overwritten each time, so the last frame counts: the first one also has to paint the cover
      // itself, and would hide the difference.
      changed = canvas.changed();
    }
    // The speck moved under the backdrop: nothing to paint again. Under glass it shows, and is painted.
    EXPECT_EQ(changed.empty(), !seeThrough) << (seeThrough ? "under glass" : "under the backdrop");
  }
}

TEST(SoftwareCanvas, HidesNothingUnderABackdropThatMissesAPixelOfTheFrame) {
  engine::Random dice;
  SoftwareCanvas canvas;
  const Picture backdrop = opaquePicture(dice, canvas, 50, 40);
  const Picture speck = opaquePicture(dice, canvas, 1, 1);
  // How far inside the frame one edge of the backdrop lies, the others well outside it: over it, on it, and short of
  // a pixel's middle or past it.
  for (int side = 0; side < 4; ++side) {
    for (const float inside : {-1.0F, -0.5F, 0.0F, 0.3F, 0.49F, 0.51F, 0.7F, 1.0F}) {
      float edges[4] = {-1, -1, width + 1, height + 1};  // left, top, right, bottom
      // Moves the one chosen edge from 1 outside to `inside` within the frame. For 0.3 the left
      // edge goes from -1 to 0.3, and the right one from 401 to 399.7.
      edges[side] += side < 2 ? inside + 1 : -inside - 1;
      const Patch cover{.texture = backdrop.texture.get(),
                        .placement = {{edges[2] - edges[0], 0}, {0, edges[3] - edges[1]}, {edges[0], edges[1]}},
                        .clip = {0, 0, width, height}};
      // A pixel-sized speck under each corner and the middle of each edge of the frame.
      std::vector<Patch> patches;
      // These are the pixels that a short edge would leave bare. If the canvas took the cover for
      // complete and left out what lies under it, such a pixel would be black instead of the
      // speck's colour.
      for (const int x : {0, width / 2, width - 1}) {
        for (const int y : {0, height / 2, height - 1}) {
          patches.push_back({.texture = speck.texture.get(),
                             .placement = {{1, 0}, {0, 1}, {static_cast<float>(x), static_cast<float>(y)}},
                             .clip = {0, 0, width, height}});
        }
      }
      patches.push_back(cover);

      Bitmap plain(width, height, toPixel(engine::rgb(0)));
      canvas.begin(width, height);
      for (const Patch& patch : patches) {
        PlainPainter::paint(plain, patch, patch.texture == cover.texture ? *backdrop.bitmap : *speck.bitmap);
        canvas.draw(patch);
      }
      // At 0.49 the outermost pixel's middle is still covered and the speck is hidden; at 0.51 it
      // is not, and the speck has to show.
      EXPECT_TRUE(canvas.frame().pixels == plain.pixels) << "side " << side << " " << inside << " inside the frame";
    }
  }
}

}  // namespace
}  // namespace platform
